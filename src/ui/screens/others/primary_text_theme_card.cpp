/*
 * Draws a rounded card in the theme's primary colour beneath a heading and the primary text theme
 * styles. It repaints on every theme change so the fill follows the current theme.
 */
#include "ui/screens/others/primary_text_theme_card.h"

#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/primary_text_theme_showcase.h"

#include <QPainter>
#include <QVBoxLayout>

using quillary::ThemeData;

PrimaryTextThemeCard::PrimaryTextThemeCard(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    auto *heading = new ThemedLabel(QStringLiteral("PrimaryTextTheme"),
                                    quillary::TextStyleRole::titleMedium, this);
    heading->setColor(
        [](const ThemeData &theme) { return theme.colorScheme.onPrimary().toQColor(); });
    layout->addWidget(heading);
    auto *styles = new PrimaryTextThemeShowcase(this);
    // The card already carries the primary fill and the padding.
    styles->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(styles);
    // A theme change only schedules a repaint; paintEvent reads the current theme itself.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

void PrimaryTextThemeCard::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The corner radius is the theme's card radius.
    Shape::fill(painter, Shape::roundedRect(QRectF(rect()), theme.cardTheme.radius),
                theme.colorScheme.primary());
}
