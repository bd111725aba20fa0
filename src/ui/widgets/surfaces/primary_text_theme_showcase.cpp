/*
 * Shows the primary text styles on a card: the constructor pads the TextStyleList's layout by 16,
 * and paintEvent fills the whole widget with the primary colour in a rounded rectangle of the card
 * theme's radius.
 */
#include "ui/widgets/surfaces/primary_text_theme_showcase.h"

#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QLayout>
#include <QPainter>

PrimaryTextThemeShowcase::PrimaryTextThemeShowcase(QWidget *parent)
    : TextStyleList(true, parent)
{
    layout()->setContentsMargins(16, 16, 16, 16);
}

void PrimaryTextThemeShowcase::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    Shape::fill(painter, Shape::roundedRect(QRectF(rect()), theme.cardTheme.radius),
                theme.colorScheme.primary());
}
