/*
 * Paints a fixed-width box with a heading line over the value text, both centred, and the end
 * padding on the side set by the layout direction. The setters repaint or re-lay out only when a
 * value really changes.
 */
#include "ui/settings/controls/slider_value_box.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QPainter>

using namespace quillary;

namespace {
constexpr int kEndPadding = 5;
constexpr int kFontPixels = 11;
} // namespace

SliderValueBox::SliderValueBox(QWidget *parent)
    : QWidget(parent)
{
    // The width is fixed to sizeHint; the height follows the row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void SliderValueBox::setHeading(const QString &heading)
{
    if (m_heading == heading)
        return;
    m_heading = heading;
    update();
}

void SliderValueBox::setValueText(const QString &text)
{
    if (m_value == text)
        return;
    // The box is always three lines high, so that a value turning into "default" and its label
    // does not lay the page out again.
    m_value = text;
    update();
}

void SliderValueBox::setBoxWidth(int width)
{
    if (m_width == width)
        return;
    m_width = width;
    updateGeometry();
}

QFont SliderValueBox::headingFont() const
{
    QFont f = PaintUtil::font(TextStyleRole::labelSmall);
    f.setPixelSize(kFontPixels);
    return f;
}

QFont SliderValueBox::valueFont() const
{
    QFont f = headingFont();
    f.setWeight(QFont::Bold);
    return f;
}

QSize SliderValueBox::sizeHint() const
{
    // Always three lines of the bold font high, whatever the text holds, and the end padding is
    // added to the width.
    return QSize(m_width + kEndPadding, QFontMetrics(valueFont()).height() * 3);
}

void SliderValueBox::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QColor color = theme.colorScheme.onSurface();
    if (!isEnabled())
        color = PaintUtil::withAlpha(color, 0.38);
    QPainter painter(this);
    painter.setPen(color);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The padding goes on the right in left-to-right layouts and on the left in right-to-left
    // ones.
    QRect box = rect().adjusted(rtl ? kEndPadding : 0, 0, rtl ? 0 : -kEndPadding, 0);
    const int lineHeight = QFontMetrics(valueFont()).height();
    // One heading line plus one line for each line of value text: "default\nsurface" gives 3.
    const int lines = 2 + int(m_value.count(QLatin1Char('\n')));
    // Centres the lines in use vertically, so a one-line value sits lower in the three-line box
    // than a two-line one.
    box.setTop(box.top() + (box.height() - lineHeight * lines) / 2);
    painter.setFont(headingFont());
    painter.drawText(QRect(box.left(), box.top(), box.width(), lineHeight), Qt::AlignCenter,
                     m_heading);
    painter.setFont(valueFont());
    painter.drawText(
        QRect(box.left(), box.top() + lineHeight, box.width(), lineHeight * (lines - 1)),
        Qt::AlignHCenter | Qt::AlignTop, m_value);
}
