#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The portfolio page's colours and small building blocks: white text on the primary colour,
// cards of white at 10 %, the darker primary for accents.
namespace PortfolioStyle {

QColor primary();
QColor primaryDark();
QColor primaryLight();
QColor white(qreal opacity = 1.0);

// A label in white at `opacity`, of `pixelSize` (0: the body size), optionally bold, wrapping.
QLabel *text(const QString &text, QWidget *parent, qreal opacity = 1.0, int pixelSize = 0,
             bool bold = false);
// A rounded box of white at 10 % that paints behind its children.
QWidget *card(QWidget *parent);
// The translated text of a key of the page's namespace ("navHome" → "portfolioScreen.navHome").
QString tr(const char *key);

} // namespace PortfolioStyle
