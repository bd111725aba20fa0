#include "ui/widgets/form/dropzone_widget.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/form/dashed_border.h"
#include "ui/widgets/form/form_metrics.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kMinHeight = 80;
constexpr int kPadding = 24;
constexpr int kIcon = 50;
constexpr qreal kRadius = 12;

// A centred line in a fixed size, weight and grey (the picture does not follow the theme).
QLabel *line(const QString &text, int pixelSize, QFont::Weight weight, QColor color,
             QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = PaintUtil::font(quillary::TextStyleRole::bodyMedium);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}
} // namespace

DropzoneWidget::DropzoneWidget(QWidget *parent)
    : QWidget(parent)
    , m_iconSpot(new QWidget(this))
{
    setMinimumHeight(kMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *column = new QVBoxLayout(this);
    const int pad = kPadding + FormMetrics::kDashPadding + int(FormMetrics::kDashWidth);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(0);
    m_iconSpot->setFixedSize(kIcon, kIcon);
    column->addWidget(m_iconSpot, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(line(QStringLiteral("Drop Products here or click to upload."), 20,
                           QFont::DemiBold, FormMetrics::grey800(), this));
    column->addSpacing(8);
    column->addWidget(line(QStringLiteral("(This is just a demo dropzone. Selected files are not "
                                          "actually uploaded.)"),
                           14, QFont::Normal, FormMetrics::grey600(), this));
}

void DropzoneWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DashedBorder::paint(painter, rect(), FormMetrics::grey400(), kRadius);
    MaterialIcon::paint(painter, QRectF(m_iconSpot->geometry()), QStringLiteral("cloud_upload"),
                        FormMetrics::grey700());
}
