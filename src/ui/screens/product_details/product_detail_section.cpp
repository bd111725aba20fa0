/*
 * Builds the product information panel as one vertical column: the anonymous-namespace helpers
 * make wrapping themed labels and dividers, and the constructor appends every part to m_column in
 * reading order through addGap, addDivider, addHeading and addDetailsTable, so the order of those
 * calls is the order on screen. ProductInfoRow and ProductStockChip are the repeated pieces of
 * that column. The layout margins leave a band around the content where paintEvent draws a layered
 * shadow before filling a rounded surface.
 */
#include "ui/screens/product_details/product_detail_section.h"

#include "theme/data/theme_data.h"
#include "ui/screens/product/product_data_source.h"
#include "ui/style/material_colors.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/page/grey_shade.h"
#include "ui/widgets/page/themed_icon.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 24;
constexpr qreal kRadius = 12;
constexpr int kShadowBlur = 10;
constexpr int kDividerHeight = 32;
constexpr int kTableKeyWidth = 120;
constexpr int kChipGap = 8;
constexpr int kButtonPadding = 16;
constexpr qreal kAddToCartBorderOpacity = 0.4;
constexpr qreal kBuyNowElevation = 1;

using ColorFn = std::function<QColor(const quillary::ThemeData &)>;

// Returns a function of the theme rather than a colour, so the grey is looked up from whatever
// ThemeData the label hands it instead of being fixed at construction.
ColorFn grey(int shade)
{
    return [shade](const quillary::ThemeData &theme) {
        return GreyShade::onTheme(shade, theme);
    };
}

// Every label made here wraps; an empty ColorFn leaves the label's own colour untouched, since
// setColor is only called when one is given.
ThemedLabel *text(const QString &content, TextStyleRole role, bool bold = false, ColorFn color = {})
{
    auto *label = new ThemedLabel(content, role);
    label->setWordWrap(true);
    label->setBold(bold);
    if (color)
        label->setColor(std::move(color));
    return label;
}

// A line of space with a divider across its middle.
QWidget *divider()
{
    auto *line = new MaterialDivider;
    line->setSpace(kDividerHeight);
    return line;
}
} // namespace

// The label gets a colon appended and is drawn bold in grey 800; the value is drawn in grey 700.
ProductInfoRow::ProductInfoRow(const QString &label, const QString &value, QWidget *parent)
    : QWidget(parent)
    , m_label(text(label + QStringLiteral(":"), TextStyleRole::bodyMedium, true, grey(800)))
    , m_value(text(value, TextStyleRole::bodyMedium, false, grey(700)))
{
    // The label alone does not wrap, so "Category:" stays on one line while the value, stretched
    // with factor 1, takes and wraps in the rest of the width.
    m_label->setWordWrap(false);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    // The space after the colon, kept between the two in either reading direction.
    row->setSpacing(QFontMetrics(m_label->font()).horizontalAdvance(QLatin1Char(' ')));
    row->addWidget(m_label, 0, Qt::AlignTop);
    row->addWidget(m_value, 1, Qt::AlignTop);
}

QString ProductInfoRow::labelText() const
{
    return m_label->text();
}

QString ProductInfoRow::valueText() const
{
    return m_value->text();
}

// Size "S" and 15 units give "S: 15 units", which is both painted and used as the accessible name.
ProductStockChip::ProductStockChip(const QString &size, int units, QWidget *parent)
    : QWidget(parent)
    , m_text(QStringLiteral("%1: %2 units").arg(size).arg(units))
{
    setAccessibleName(m_text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ProductStockChip::sizeHint() const
{
    // The pill is the text plus 12 of padding and 1 of border on each side across, and 8 of
    // padding and 1 of border above and below. For text 80 wide and 17 high the hint is 106 by 35.
    const QFontMetrics metrics(PaintUtil::font(Theme::current(), TextStyleRole::bodyMedium));
    return {metrics.horizontalAdvance(m_text) + 2 * 12 + 2, metrics.height() + 2 * 8 + 2};
}

void ProductStockChip::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(GreyShade::onTheme(300, theme), 1));
    painter.setBrush(GreyShade::onTheme(100, theme));
    // Insetting by half a pixel keeps the 1-wide border inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius is capped at half the height, which rounds the ends fully. A box 34 high gets
    // radius 17 rather than 20.
    const qreal radius = qMin<qreal>(20, box.height() / 2);
    painter.drawRoundedRect(box, radius, radius);
    painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyMedium));
    painter.setPen(PaintUtil::scheme(theme, quillary::SchemeColor::onSurface));
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

// The two buttons are created without a parent; adding them to the buttons layout at the end
// reparents them to this widget.
ProductDetailSection::ProductDetailSection(const ProductDetail &product, QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
    , m_addToCart(new QPushButton(QStringLiteral("Add to Cart")))
    , m_buyNow(new QPushButton(QStringLiteral("Buy Now")))
{
    // The margin is the 24 of padding plus half the shadow blur, giving 29, so the content sits
    // inside the box that paintEvent draws 5 in from each edge.
    const int room = kPadding + kShadowBlur / 2;
    m_column->setContentsMargins(room, room, room, room);
    m_column->setSpacing(0);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(16);
    // The name takes stretch 1 and pushes the price, with stretch 0, to the far end at its natural
    // width.
    heading->addWidget(text(product.name, TextStyleRole::headlineMedium, true), 1, Qt::AlignTop);
    heading->addWidget(text(priceText(product.price), TextStyleRole::headlineSmall, true,
                            [](const quillary::ThemeData &theme) {
                                return PaintUtil::scheme(theme, quillary::SchemeColor::primary);
                            }),
                       0, Qt::AlignTop);
    m_column->addLayout(heading);
    addGap(16);
    m_column->addWidget(text(QStringLiteral("Brand: ") + product.brand, TextStyleRole::bodyLarge));
    addGap(8);
    auto *rating = new QHBoxLayout;
    rating->setSpacing(4);
    rating->addWidget(new ThemedIcon(QStringLiteral("star"), 20, [](const quillary::ThemeData &) {
        return QColor::fromRgba(MaterialColors::amber);
    }));
    rating->addWidget(
        text(reviewsText(product.rating, product.reviewCount), TextStyleRole::bodyLarge), 1);
    m_column->addLayout(rating);

    addDivider();
    m_column->addWidget(new ProductInfoRow(QStringLiteral("Category"), product.category));
    m_column->addWidget(new ProductInfoRow(QStringLiteral("Available Sizes"),
                                           product.sizes.join(QStringLiteral(", "))));
    m_column->addWidget(
        new ProductInfoRow(QStringLiteral("Colors"), product.colors.join(QStringLiteral(", "))));
    addGap(16);
    addHeading(QStringLiteral("Description:"));
    addGap(4);
    m_column->addWidget(text(product.description, TextStyleRole::bodyLarge, false, grey(700)));
    addGap(16);
    m_column->addWidget(new ProductInfoRow(QStringLiteral("Material"), product.material));

    addDivider();
    addHeading(QStringLiteral("Stock Information:"));
    addGap(12);
    // The chips go into a wrap layout 8 apart in both directions, one chip per entry of
    // product.stock and in that order, so they flow onto new lines when the panel narrows.
    auto *chips = new QWidget;
    auto *wrap = new WrapLayout(chips, kChipGap, kChipGap);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const auto &[size, units] : product.stock)
        wrap->addWidget(new ProductStockChip(size, units));
    m_column->addWidget(chips);

    addDivider();
    addDetailsTable(QStringLiteral("Shipping Details"), product.shipping);
    addGap(24);
    addDetailsTable(QStringLiteral("Discount"), product.discount);

    addDivider();
    m_column->addWidget(
        new ProductInfoRow(QStringLiteral("Tags"), product.tags.join(QStringLiteral(", "))));
    addGap(32);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    // Bold labels with 16 above and below (none at the sides); "Add to Cart" outlined in primary at
    // 40 %, "Buy Now" raised on primary.
    Material::setButtonKind(m_addToCart, Material::ButtonKind::outlined);
    Material::setButtonKind(m_buyNow, Material::ButtonKind::filled);
    Material::ButtonOverride common;
    common.labelWeight = QFont::Bold;
    common.verticalPadding = kButtonPadding;
    common.horizontalPadding = 0; // the label is centred in its half of the row
    Material::ButtonOverride outlined = common;
    outlined.border = quillary::SchemeColor::primary;
    outlined.borderOpacity = kAddToCartBorderOpacity;
    Material::ButtonOverride raised = common;
    raised.elevation = kBuyNowElevation;
    Material::setButtonOverride(m_addToCart, outlined);
    Material::setButtonOverride(m_buyNow, raised);
    // Equal stretch gives each button half of the row.
    for (QPushButton *button : {m_addToCart, m_buyNow})
        buttons->addWidget(button, 1);
    m_column->addLayout(buttons);
}

QString ProductDetailSection::priceText(double price)
{
    // Always two decimals: 59.99 gives "$59.99 USD" and 5 gives "$5.00 USD".
    return QStringLiteral("$%1 USD").arg(price, 0, 'f', 2);
}

QString ProductDetailSection::reviewsText(double rating, int reviewCount)
{
    return QStringLiteral("%1 (%2 Customer Reviews)")
        .arg(ProductDataSource::realText(rating))
        .arg(reviewCount);
}

void ProductDetailSection::addGap(int height)
{
    m_column->addSpacing(height);
}

void ProductDetailSection::addDivider()
{
    m_column->addWidget(divider());
}

void ProductDetailSection::addHeading(const QString &heading)
{
    m_column->addWidget(text(heading, TextStyleRole::titleMedium, true));
}

// Writes the title with a colon, then one row per entry. Keys get a fixed width of 120 in grey
// 600, so all the values of a table start at the same x. With no entries only the heading and its
// gap are added.
void ProductDetailSection::addDetailsTable(const QString &title,
                                           const ProductDetail::Entries &entries)
{
    addHeading(title + QStringLiteral(":"));
    addGap(8);
    for (const auto &[key, value] : entries) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(0);
        ThemedLabel *keyLabel
            = text(key + QStringLiteral(":"), TextStyleRole::bodyMedium, false, grey(600));
        keyLabel->setFixedWidth(kTableKeyWidth);
        line->addWidget(keyLabel, 0, Qt::AlignTop);
        line->addWidget(text(value, TextStyleRole::bodyMedium), 1, Qt::AlignTop);
        m_column->addLayout(line);
    }
}

void ProductDetailSection::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The surface box is inset by 5, half the blur, on each side, matching the room left by the
    // layout margins.
    const QRectF box = QRectF(rect()).adjusted(kShadowBlur / 2, kShadowBlur / 2, -kShadowBlur / 2,
                                               -kShadowBlur / 2);
    // A soft grey shadow (10 %) spreading past the box, fading over its blur.
    for (int i = kShadowBlur / 2; i >= 1; --i) {
        QColor shadow = QColor::fromRgba(MaterialColors::grey);
        // The alpha is 0.01 × (6 − i). The outermost layer (i = 5) gets 0.01 and the innermost (i
        // = 1) gets 0.05. Each smaller rectangle is drawn over the larger ones, so the shadow
        // darkens towards the box.
        shadow.setAlphaF(0.1 / (kShadowBlur / 2) * (kShadowBlur / 2 - i + 1) / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(box.adjusted(-i, -i, i, i), kRadius + i, kRadius + i);
    }
    // The pen is still NoPen from the loop, which always runs five times, so the surface is filled
    // without an outline.
    painter.setBrush(PaintUtil::scheme(theme, quillary::SchemeColor::surface));
    painter.drawRoundedRect(box, kRadius, kRadius);
}
