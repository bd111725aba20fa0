/*
 * Draws each step as a checkable rounded button sized from its text. StepBar arranges these chips
 * either in one row with equal stretch or in a wrapping layout. setCurrent checks the chip at the
 * given index and unchecks the rest. A click never changes the current step; it only restores the
 * checked state and emits stepClicked, leaving the owner to call setCurrent. setFlowing rebuilds
 * the layout around the same chips.
 */
#include "ui/widgets/form/step_bar.h"

#include "theme/engine/argb.h"
#include "theme/engine/contrast.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr int kPadX = 24;
constexpr int kPadY = 12;
constexpr int kAround = 8;
constexpr qreal kRadius = 8;
constexpr double kLegibleContrast = 4.5; // for body text
} // namespace

StepChip::StepChip(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
    setCheckable(true);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize StepChip::sizeHint() const
{
    const QFontMetrics fm(PaintUtil::font(Theme::current(), quillary::TextStyleRole::bodyMedium));
    return QSize(fm.horizontalAdvance(text()) + 2 * kPadX, fm.height() + 2 * kPadY);
}

QSize StepChip::minimumSizeHint() const
{
    // The minimum width is only the padding, so in a shared row the text is elided rather than
    // forcing the bar wider.
    return QSize(2 * kPadX, sizeHint().height());
}

QColor StepChip::currentTextColor(const quillary::ThemeData &theme)
{
    // White where it reads on the primary fill (light themes); on a light primary, as in dark
    // themes, the scheme's own colour for text on primary.
    const quillary::ThemeColor primary = theme.colorScheme.primary();
    // Compares white (tone 100) with the primary colour's L* tone; white is chosen when their
    // contrast ratio reaches 4.5.
    const double tone = quillary::engine::lstarFromArgb(primary.argb);
    return quillary::engine::contrastRatioOfTones(100.0, tone) >= kLegibleContrast
        ? QColor(Qt::white)
        : theme.colorScheme.onPrimary().toQColor();
}

void StepChip::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool current = isChecked();
    painter.setPen(Qt::NoPen);
    painter.setBrush(current ? theme.colorScheme.primary().toQColor() : FormMetrics::grey200());
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    if (hasFocus()) {
        painter.setPen(QPen(theme.colorScheme.primary().toQColor(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
    const QFont font = PaintUtil::font(theme, quillary::TextStyleRole::bodyMedium);
    painter.setFont(font);
    painter.setPen(current ? currentTextColor(theme) : QColor(Qt::black));
    // The text area keeps half the horizontal padding on each side; text wider than it is cut with
    // an ellipsis.
    const QRect inner = rect().adjusted(kPadX / 2, 0, -kPadX / 2, 0);
    PaintUtil::drawText(painter, inner, Qt::AlignCenter,
                        QFontMetrics(font).elidedText(text(), Qt::ElideRight, inner.width()));
}

StepBar::StepBar(const QStringList &steps, bool flowing, QWidget *parent)
    : QWidget(parent)
    , m_flowing(flowing)
{
    for (int i = 0; i < steps.size(); ++i) {
        auto *chip = new StepChip(steps.at(i), this);
        connect(chip, &QAbstractButton::clicked, this, [this, i] {
            // A checkable button has already toggled itself before clicked is emitted, so the
            // chip's checked state is put back to match m_current. Only setCurrent moves the
            // current step.
            m_chips.at(i)->setChecked(i == m_current); // the owner decides
            emit stepClicked(i);
        });
        m_chips << chip;
    }
    setCurrent(0);
    arrange();
}

void StepBar::setCurrent(int index)
{
    // The index is not range-checked: an index outside the list leaves every chip unchecked. With
    // no steps, setCurrent(0) in the constructor checks nothing.
    m_current = index;
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips.at(i)->setChecked(i == index);
}

void StepBar::setFlowing(bool flowing)
{
    if (flowing == m_flowing)
        return;
    m_flowing = flowing;
    arrange();
}

void StepBar::arrange()
{
    // The old layout must go first, because a widget takes only one layout. The chips remain
    // children of the bar and are re-added below.
    delete layout(); // the chips stay; only their arrangement changes
    if (m_flowing) {
        auto *wrap = new WrapLayout(this, 2 * kAround, 2 * kAround);
        wrap->setContentsMargins(kAround, kAround, kAround, kAround);
        for (StepChip *chip : std::as_const(m_chips)) {
            // A fixed policy keeps each chip at its sizeHint width when lines wrap.
            chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            wrap->addWidget(chip);
        }
    } else {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(kAround, kAround, kAround, kAround);
        row->setSpacing(2 * kAround);
        for (StepChip *chip : std::as_const(m_chips)) {
            // Ignored horizontally with stretch 1 gives every chip an equal share of the row,
            // whatever its text length.
            chip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            row->addWidget(chip, 1);
        }
    }
    updateGeometry();
}
