#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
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
// The raised "Call Now" button of the bar and the drawer: the secondary colour, white text.
QPushButton *callNowButton(QWidget *parent);
// A raised button in the darker primary with white text, padded 40 x 20.
QPushButton *darkButton(const QString &label, QWidget *parent = nullptr);
// The translated text of a key of the page's namespace ("navHome" → "portfolioScreen.navHome").
QString tr(const char *key);

} // namespace PortfolioStyle
