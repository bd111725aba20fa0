/*
 * Sizes the widget to the circle's diameter and draws a filled circle with the user's initials
 * centred on it. The drawing goes through paintEvent or through the static paint into any rect.
 */
#include "ui/shell/user_avatar.h"

#include "ui/shell/demo_user.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QPainter>

using namespace quillary;

UserAvatar::UserAvatar(int radius, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(2 * radius, 2 * radius);
}

void UserAvatar::paint(QPainter &painter, const QRectF &rect)
{
    const ThemeData &theme = Theme::current();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.colorScheme.primaryContainer().toQColor());
    painter.drawEllipse(rect);
    QString initials;
    // Takes the uppercased first letter of each space-separated word: "ab cd ef" gives "ABC",
    // which is cut to "AB" when drawn.
    for (const QString &word : DemoUser::name().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        initials += word.front().toUpper();
    QFont font = PaintUtil::font(TextStyleRole::labelLarge);
    // Text height is 40% of the rect, at least 8 px: a 40 px circle gets 16 px.
    font.setPixelSize(std::max(8, int(rect.height() * 0.4)));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(theme.colorScheme.onPrimaryContainer().toQColor());
    painter.drawText(rect, Qt::AlignCenter, initials.left(2));
    painter.restore();
}

void UserAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect());
}
