/*
 * Keeps a QLabel's font, and optionally its text colour, in step with the current theme. The
 * constructor and every setter call applyTheme(), and so does each change signal from the theme
 * notifier. Horizontal alignment follows the widget's layout direction rather than the text's
 * script.
 */
#include "ui/widgets/material/themed_label.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QEvent>

ThemedLabel::ThemedLabel(const QString &text, quillary::TextStyleRole role, QWidget *parent)
    : QLabel(text, parent)
    , m_role(int(role))
{
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ThemedLabel::applyTheme);
    applyTheme();
    alignToReadingDirection();
}

void ThemedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        alignToReadingDirection();
    QLabel::changeEvent(event);
}

// Text starts at the reading direction's start, whatever script the text itself is in.
void ThemedLabel::alignToReadingDirection()
{
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // Centred labels are left as they are.
    if (horizontal & Qt::AlignHCenter)
        return;
    // AlignAbsolute makes Left and Right literal, so the side chosen here from the layout
    // direction is the side used.
    setAlignment(vertical | Qt::AlignAbsolute
                 | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

void ThemedLabel::setColor(std::function<QColor(const quillary::ThemeData &)> color)
{
    m_color = std::move(color);
    applyTheme();
}

void ThemedLabel::setPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    applyTheme();
}

void ThemedLabel::setWeight(int weight)
{
    m_weight = weight;
    applyTheme();
}

void ThemedLabel::setBold(bool bold)
{
    // Passing false sets weight 0, which goes back to the text style's own weight.
    setWeight(bold ? int(QFont::Bold) : 0);
}

void ThemedLabel::applyTheme()
{
    // Only real changes: a font change lays the page out again.
    QFont f = PaintUtil::font(quillary::TextStyleRole(m_role));
    if (m_pixelSize > 0)
        f.setPixelSize(m_pixelSize);
    if (m_weight > 0)
        f.setWeight(QFont::Weight(m_weight));
    // A font that is still only inherited is set anyway, so the label owns it explicitly even when
    // it happens to compare equal.
    if (!(font() == f) || !testAttribute(Qt::WA_SetFont))
        setFont(f);
    if (m_color) {
        const QColor c = m_color(Theme::current());
        // As with the font, an inherited palette is replaced even when its colour already matches.
        if (palette().color(QPalette::WindowText) != c || !testAttribute(Qt::WA_SetPalette)) {
            QPalette p = palette();
            p.setColor(QPalette::WindowText, c);
            setPalette(p);
        }
    }
}
