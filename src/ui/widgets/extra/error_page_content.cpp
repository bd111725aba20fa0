/*
 * Builds two complete copies of an error page body: a centred, stacked one for narrow windows and
 * a side-by-side one for wide windows. Both are handed to AppResponsive, which shows one of them.
 * Each copy has its own title, subtitle, description and button, recorded together as one entry of
 * m_textWidgets. refreshTexts writes the callback's texts into every entry, once during
 * construction and again on each locale change.
 */
#include "ui/widgets/extra/error_page_content.h"

#include "core/localization.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/extra/back_to_dashboard_button.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/responsive/app_responsive.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

ErrorPageContent::ErrorPageContent(std::function<ErrorPageTexts()> texts, TextStyleRole titleStyle,
                                   QWidget *parent)
    : QWidget(parent)
    , m_texts(std::move(texts))
    , m_titleStyle(int(titleStyle))
{
    auto *mobile = new QWidget;
    auto *mobileColumn = new QVBoxLayout(mobile);
    mobileColumn->setContentsMargins(0, 0, 0, 0);
    mobileColumn->setSpacing(0);
    // Each column() call appends one group of four widgets to m_textWidgets, so both layouts
    // receive text updates.
    mobileColumn->addWidget(column(false));
    mobileColumn->addWidget(new AssetPicture(QString::fromLatin1(kPicture), 250, mobile));

    auto *desktop = new QWidget;
    auto *desktopRow = new QHBoxLayout(desktop);
    desktopRow->setContentsMargins(0, 0, 0, 0);
    desktopRow->setSpacing(64);
    // Both halves get stretch 1, so the texts and the picture share the width equally.
    desktopRow->addWidget(column(true), 1);
    desktopRow->addWidget(new AssetPicture(QString::fromLatin1(kPicture), 400, desktop), 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_responsive = new AppResponsive(mobile, desktop, this);
    layout->addWidget(m_responsive);
    // column() creates every label and the button with empty text, so they are filled here once
    // before any locale change arrives.
    refreshTexts();
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ErrorPageContent::refreshTexts);
}

bool ErrorPageContent::isSideBySide() const
{
    // True while AppResponsive is showing the side-by-side widget.
    return m_responsive->current() == m_responsive->desktop();
}

QWidget *ErrorPageContent::column(bool desktop)
{
    const Qt::Alignment align = desktop ? Qt::AlignLeading : Qt::AlignHCenter;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignVCenter);

    auto *title = new ThemedLabel(QString(), TextStyleRole(m_titleStyle), box);
    title->setWeight(QFont::Bold);
    title->setColor([](const quillary::ThemeData &theme) {
        return PaintUtil::scheme(theme, quillary::SchemeColor::primary);
    });
    auto *subtitle = new ThemedLabel(QString(), TextStyleRole::titleLarge, box);
    subtitle->setWeight(QFont::Medium);
    auto *description = new ThemedLabel(QString(), TextStyleRole::bodyMedium, box);
    description->setWordWrap(true);
    // In the stacked layout each wrapped line of the description is centred; in the side-by-side
    // one the lines align to the start.
    description->setAlignment(desktop ? Qt::AlignLeading : Qt::AlignHCenter);
    auto *button = new BackToDashboardButton(QString(), box);

    column->addWidget(title, 0, align);
    column->addSpacing(16);
    column->addWidget(subtitle, 0, align);
    column->addSpacing(8);
    column->addWidget(description);
    column->addSpacing(32);
    column->addWidget(button, 0, align);
    // This order fixes the indices refreshTexts casts by: 0 title, 1 subtitle, 2 description, 3
    // button.
    m_textWidgets.append({title, subtitle, description, button});
    return box;
}

void ErrorPageContent::refreshTexts()
{
    // The callback runs once per refresh, and the same texts go into both layouts.
    const ErrorPageTexts texts = m_texts();
    for (const QList<QWidget *> &widgets : std::as_const(m_textWidgets)) {
        static_cast<QLabel *>(widgets[0])->setText(texts.title);
        static_cast<QLabel *>(widgets[1])->setText(texts.subtitle);
        static_cast<QLabel *>(widgets[2])->setText(texts.description);
        static_cast<QPushButton *>(widgets[3])->setText(texts.button);
    }
}
