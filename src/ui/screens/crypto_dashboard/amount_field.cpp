/*
 * Draws the amount entry used by the buy and sell forms: a frameless line edit followed by a
 * CurrencyBox, inside a 1-pixel rounded border that AmountField paints itself. CurrencyBox is a
 * hand-painted button. Its size hint and its paint use the same horizontal sequence: an 8 margin,
 * a 16 coin, a 6 gap, the text, a 2 gap and a 20 arrow icon. For right-to-left layouts that
 * sequence is mirrored. Clicking the box opens a menu whose only entry is the currency.
 */
#include "ui/screens/crypto_dashboard/amount_field.h"

#include "ui/style/app_assets.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/page/picture_paint.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

using quillary::SchemeColor;

namespace {

constexpr qreal kRadius = 8;
constexpr int kCoin = 16;

} // namespace

CurrencyBox::CurrencyBox(const QString &currency, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(currency);
    setAccessibleName(currency);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The menu lives on the stack; exec blocks until it closes and opens it just below the
        // box.
        QMenu menu(this);
        // The drop-down's single item is the currency itself; choosing it changes nothing.
        menu.addAction(QIcon(AppAssets::pixmap(QStringLiteral("coins/btc"), QSize(kCoin, kCoin),
                                               devicePixelRatioF())),
                       text());
        menu.exec(mapToGlobal(QPoint(0, height())));
    });
}

QSize CurrencyBox::sizeHint() const
{
    const QFontMetrics metrics(PaintUtil::font(quillary::TextStyleRole::labelLarge));
    // Width example: with a currency text 30 wide, 8 + 16 + 6 + 30 + 2 + 20 + 6 = 88; the height
    // matches the field.
    return {8 + kCoin + 6 + metrics.horizontalAdvance(text()) + 2 + 20 + 6, AmountField::kHeight};
}

void CurrencyBox::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Rounded only at the field's end.
    QPainterPath path;
    const QRectF r = QRectF(rect());
    path.addRoundedRect(r, kRadius, kRadius);
    QPainterPath square;
    // Uniting the rounded shape with a square-cornered half on the leading side leaves rounded
    // corners only at the trailing end; in right-to-left layouts the square half is the right one.
    square.addRect(rtl ? QRectF(r.center().x(), 0, r.width() / 2, r.height())
                       : QRectF(0, 0, r.width() / 2, r.height()));
    painter.fillPath(path.united(square), PaintUtil::scheme(theme, SchemeColor::primary));
    const QColor onPrimary = PaintUtil::scheme(theme, SchemeColor::onPrimary);
    const QFont font = PaintUtil::font(theme, quillary::TextStyleRole::labelLarge);
    const int textW = QFontMetrics(font).horizontalAdvance(text());
    // place mirrors a left-to-right rectangle across the box: with width 88, a rectangle from x =
    // 8 to 24 becomes x = 64 to 80.
    auto place = [&](const QRectF &x) {
        return rtl ? QRectF(width() - x.right(), x.y(), x.width(), x.height()) : x;
    };
    PicturePaint::contain(painter, place(QRectF(8, (height() - kCoin) / 2.0, kCoin, kCoin)),
                          QStringLiteral("coins/btc"));
    painter.setPen(onPrimary);
    painter.setFont(font);
    painter.drawText(place(QRectF(8 + kCoin + 6, 0, textW + 1, height())), Qt::AlignCenter, text());
    MaterialIcon::paint(painter,
                        place(QRectF(8 + kCoin + 6 + textW + 2, (height() - 20) / 2.0, 20, 20)),
                        QStringLiteral("arrow_drop_down"), onPrimary);
}

AmountField::AmountField(const QString &currency, const QString &startText, QWidget *parent)
    : QWidget(parent)
    , m_currency(currency)
{
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    // The 1-pixel margins keep the children inside the border drawn in paintEvent.
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    m_edit = new QLineEdit(startText, this);
    m_edit->setFrame(false);
    CatalogueName::setName(m_edit, QStringLiteral("a11y.crypto.amountIn"), {currency});
    m_edit->setTextMargins(10, 0, 6, 0);
    // With no frame, focus rectangle, own style sheet or background, the edit shows only
    // AmountField's border around it.
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setStyleSheet(QString());
    m_edit->setAutoFillBackground(false);
    row->addWidget(m_edit, 1);
    row->addWidget(new CurrencyBox(currency, this));
}

void AmountField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(PaintUtil::scheme(Theme::current(), SchemeColor::primary), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel pen wholly inside the widget's rectangle.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}
