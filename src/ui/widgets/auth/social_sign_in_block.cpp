/*
 * Builds the social sign-in block: a box layout of two raised buttons, then a captioned divider,
 * each followed by 20 of space. On resize, the width is compared with twice the wider button's
 * size hint plus the spacing. The button layout switches between a row and a column only when that
 * choice changes.
 */
#include "ui/widgets/auth/social_sign_in_block.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QBoxLayout>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The bold red "G" (red shade 700) drawn as the button's icon.
QIcon letterIcon()
{
    // A 40-pixel pixmap at device pixel ratio 2 is 20 logical pixels, matching the 20×20 icon
    // size, so the letter stays sharp on high-density screens; the text rectangle is given in
    // those logical units.
    QPixmap pixmap(40, 40);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font;
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xFFD32F2F));
    painter.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("G"));
    return QIcon(pixmap);
}

QPushButton *socialButton(const QIcon &icon, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(icon, text, parent);
    Material::setButtonKind(button, Material::ButtonKind::elevated);
    button->setIconSize(QSize(20, 20));
    // An ignored horizontal policy lets the layout share the width by the stretch factors,
    // whatever the text's size hint.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

MaterialDivider *line(QWidget *parent)
{
    auto *divider = new MaterialDivider(Qt::Horizontal, parent);
    // Expanding lines on both sides take the width left beside the caption, centring it.
    divider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return divider;
}

} // namespace

SocialSignInBlock::SocialSignInBlock(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A QBoxLayout rather than a fixed-direction subclass, so resizeEvent can change its
    // direction.
    auto *buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    buttons->setSpacing(16);
    m_buttons = buttons;
    m_google = socialButton(letterIcon(), QStringLiteral("with Google"), this);
    m_facebook = socialButton(MaterialIcon::icon(QStringLiteral("facebook"),
                                                 MaterialIcon::Variant::filled, QColor(0xFF1877F2)),
                              QStringLiteral("with FB"), this);
    buttons->addWidget(m_google, 1);
    buttons->addWidget(m_facebook, 1);
    column->addLayout(buttons);
    column->addSpacing(20);

    auto *divider = new QHBoxLayout;
    divider->setSpacing(8);
    divider->addWidget(line(this), 1);
    auto *caption = new ThemedLabel(QStringLiteral("or sign in with"),
                                    quillary::TextStyleRole::bodySmall, this);
    // The colour function ignores the theme, so the caption stays this grey in every theme.
    caption->setColor([](const quillary::ThemeData &) { return QColor(0xFF9E9E9E); });
    divider->addWidget(caption);
    divider->addWidget(line(this), 1);
    column->addLayout(divider);
    column->addSpacing(20);
}

void SocialSignInBlock::resizeEvent(QResizeEvent *event)
{
    // Side by side in equal halves while both texts show whole, else one above the other.
    const int widest = std::max(m_google->sizeHint().width(), m_facebook->sizeHint().width());
    // Example: with hints 150 and 130 and spacing 16, a width of 316 or more keeps the row; 315
    // stacks the buttons.
    const auto direction = width() >= 2 * widest + m_buttons->spacing() ? QBoxLayout::LeftToRight
                                                                        : QBoxLayout::TopToBottom;
    // Setting the direction only when it differs avoids relayouts on resizes that keep the
    // arrangement.
    if (m_buttons->direction() != direction)
        m_buttons->setDirection(direction);
    QWidget::resizeEvent(event);
}
