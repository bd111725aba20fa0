/*
 * Supplies the page's shared colours and widget builders. primary() picks a tone from the current
 * theme at each call, and the darker, lighter and white colours are derived from it or from white.
 * text(), card(), callNowButton() and darkButton() build the page's recurring labels, translucent
 * cards and solid buttons. tr() maps a short key into the page's translation namespace.
 */
#include "ui/screens/portfolio/portfolio_style.h"

#include "core/localization.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/single_page/solid_button.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

class WhiteCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The card is white at 10 % with 12-pixel corners, so the page colour shows through it.
        painter.setBrush(PortfolioStyle::white(0.1));
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

} // namespace

namespace PortfolioStyle {

QColor primary()
{
    // A dark theme's primary is a light tone that white text cannot stand on; its primary
    // container is the dark tone of the same hue.
    const quillary::ThemeData &theme = Theme::current();
    return PaintUtil::scheme(theme,
                             theme.colorScheme.isDark() ? quillary::SchemeColor::primaryContainer
                                                        : quillary::SchemeColor::primary);
}

QColor primaryDark()
{
    // darker(150) divides the colour's value by 1.5, for example a value of 210 becomes 140, while
    // the hue stays the same.
    return primary().darker(150);
}

QColor primaryLight()
{
    // lighter(125) multiplies the value by 1.25, for example 160 becomes 200.
    return primary().lighter(125);
}

QColor white(qreal opacity)
{
    return PaintUtil::withAlpha(Qt::white, opacity);
}

QLabel *text(const QString &text, QWidget *parent, qreal opacity, int pixelSize, bool bold)
{
    auto *label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, white(opacity));
    label->setPalette(p);
    QFont f = label->font();
    // A size of 0 or less keeps the label's default font size. Bold is always applied, so false
    // clears any bold the font had.
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    // Every label wraps, and callers that need a single line have to turn this off again.
    label->setWordWrap(true);
    return label;
}

QWidget *card(QWidget *parent)
{
    return new WhiteCard(parent);
}

QString tr(const char *key)
{
    // For example, "navHome" is looked up as "portfolioScreen.navHome".
    return trKey(QStringLiteral("portfolioScreen.") + QLatin1String(key));
}

QPushButton *callNowButton(QWidget *parent)
{
    // The text is left empty here and is set later by the caller.
    auto *button = new SolidButton(QString(), parent);
    // The background is the current theme's secondary colour and the text is white. Both are given
    // as functions rather than fixed colours.
    button->setColors(
        [] { return PaintUtil::scheme(Theme::current(), quillary::SchemeColor::secondary); },
        [] { return QColor(Qt::white); });
    button->setPadding(30, 15);
    button->setElevation(2);
    return button;
}

QPushButton *darkButton(const QString &label, QWidget *parent)
{
    auto *button = new SolidButton(label, parent);
    // Passing primaryDark itself, rather than its result, gives the button the same function used
    // everywhere else for the darker primary.
    button->setColors(&primaryDark, [] { return QColor(Qt::white); });
    button->setPadding(40, 20);
    button->setElevation(2);
    return button;
}

} // namespace PortfolioStyle
