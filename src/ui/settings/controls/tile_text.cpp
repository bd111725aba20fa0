/*
 * A label for settings rows that swaps its theme colour for onSurface at 38 % while disabled. The
 * colour callback passed to setColor reads isEnabled each time it runs, and it is set again on
 * each enabled change.
 */
#include "ui/settings/controls/tile_text.h"

#include "ui/style/paint_util.h"

#include <QEvent>

using namespace quillary;

TileText::TileText(const QString &text, TextStyleRole role,
                   std::function<QColor(const ThemeData &)> color, QWidget *parent)
    : ThemedLabel(text, role, parent)
    , m_enabledColor(std::move(color))
{
    setTextFormat(Qt::PlainText);
    // Sets the colour rule right away so the first paint already follows it.
    applyColor();
}

void TileText::setTextIfChanged(const QString &text)
{
    if (this->text() != text)
        setText(text);
}

void TileText::changeEvent(QEvent *event)
{
    ThemedLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyColor();
}

void TileText::applyColor()
{
    setColor([this](const ThemeData &theme) {
        if (!isEnabled())
            return PaintUtil::withAlpha(theme.colorScheme.onSurface(), 0.38);
        return m_enabledColor(theme);
    });
}
