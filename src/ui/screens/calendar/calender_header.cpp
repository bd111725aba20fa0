/*
 * Builds the calendar page's title row: a menu button, a placeholder sized 0 by 0 and a grey
 * title, in a row padded 16 on every side. A click of the menu button emits menuRequested, and
 * setScreenType shows the button on every screen type but desktop.
 */
#include "ui/screens/calendar/calender_header.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {
constexpr QRgb kGrey = 0xFF9E9E9E;
}

CalenderHeader::CalenderHeader(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(0);
    m_menu = new QToolButton(this);
    m_menu->setIcon(MaterialIcon::icon(QStringLiteral("menu")));
    m_menu->setAutoRaise(true);
    CatalogueName::setName(m_menu, QStringLiteral("a11y.common.menu"));
    row->addWidget(m_menu);
    m_placeholder = new QWidget(this);
    m_placeholder->setFixedSize(0, 0);
    row->addWidget(m_placeholder);
    auto *title
        = new ThemedLabel(QStringLiteral("Calender"), quillary::TextStyleRole::titleLarge, this);
    // The colour function ignores the theme data, so the title stays the same grey in every theme.
    title->setColor([](const quillary::ThemeData &) { return QColor::fromRgba(kGrey); });
    row->addWidget(title);
    row->addStretch(1);
    connect(m_menu, &QToolButton::clicked, this, &CalenderHeader::menuRequested);
    setScreenType(screenType);
}

void CalenderHeader::setScreenType(ScreenType screenType)
{
    // Called from the constructor and again each time the page's screen type changes.
    m_menu->setVisible(screenType != ScreenType::desktop);
}
