/*
 * Paints a static upload area. The layout places an empty fixed-size widget as the icon slot,
 * followed by two wrapping text lines. paintEvent draws the dashed border over the whole widget
 * and the upload icon into that slot's geometry. Border and icon colours are read from the current
 * theme on each paint, while the labels take theirs through a theme colour rule. The widget
 * handles no input.
 */
#include "ui/widgets/form/dropzone_widget.h"

#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/dashed_border.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/grey_shade.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kMinHeight = 80;
constexpr int kPadding = 24;
constexpr int kIcon = 50;
constexpr qreal kRadius = 12;

// A centred line in a fixed size and weight, in a grey shade that stays readable in dark mode.
ThemedLabel *line(const QString &text, int pixelSize, QFont::Weight weight, int shade,
                  QWidget *parent)
{
    // The body style only gives the base font; the pixel size and weight set below override it.
    auto *label = new ThemedLabel(text, quillary::TextStyleRole::bodyMedium, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setPixelSize(pixelSize);
    label->setWeight(weight);
    label->setColor(
        [shade](const quillary::ThemeData &theme) { return GreyShade::onTheme(shade, theme); });
    return label;
}
} // namespace

DropzoneWidget::DropzoneWidget(QWidget *parent)
    : QWidget(parent)
    , m_iconSpot(new QWidget(this))
{
    setMinimumHeight(kMinHeight);
    // Takes all the width it is given, and at least its hinted height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *column = new QVBoxLayout(this);
    // The margin clears the inner padding, the dashed line's own padding and the line's width (cut
    // to whole pixels), so no content touches the border.
    const int pad = kPadding + FormMetrics::kDashPadding + int(FormMetrics::kDashWidth);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(0);
    // Reserves a 50×50 slot. The child paints nothing itself, so the icon drawn there by the
    // parent shows through.
    m_iconSpot->setFixedSize(kIcon, kIcon);
    column->addWidget(m_iconSpot, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(line(QStringLiteral("Drop Products here or click to upload."), 20,
                           QFont::DemiBold, 800, this));
    column->addSpacing(8);
    column->addWidget(line(QStringLiteral("(This is just a demo dropzone. Selected files are not "
                                          "actually uploaded.)"),
                           14, QFont::Normal, 600, this));
}

void DropzoneWidget::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    // The border covers the full rect; the layout's margins already keep the content clear of it.
    DashedBorder::paint(painter, rect(), GreyShade::onTheme(400, theme), kRadius);
    // The slot is a direct child, so its geometry is already in this widget's coordinates.
    MaterialIcon::paint(painter, QRectF(m_iconSpot->geometry()), QStringLiteral("cloud_upload"),
                        GreyShade::onTheme(700, theme));
}
