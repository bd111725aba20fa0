/*
 * Builds a play toggle beside a circular and a linear progress indicator, and keeps all three in
 * step through setRunning. Checking the button runs both indicators with no set value, and
 * unchecking shows both at the same stopped value. The constructor calls setRunning(false) once,
 * so the icon, tooltip and values are right before the first toggle.
 */
#include "ui/widgets/samples/progress_indicator_showcase.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/circular_progress_indicator.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QToolButton>

namespace {
// The stopped fraction, shared so the circular indicator (0.55) and the linear bar (55 of 100)
// show the same point.
constexpr qreal kStoppedValue = 0.55;
}

ProgressIndicatorShowcase::ProgressIndicatorShowcase(QWidget *parent)
    : QWidget(parent)
    , m_play(new QToolButton(this))
    , m_circular(new CircularProgressIndicator(this))
    , m_linear(new QProgressBar(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    m_play->setCheckable(true);
    m_linear->setTextVisible(false);
    CatalogueName::setName(m_linear, QStringLiteral("a11y.widgets.linearProgress"));
    layout->addWidget(m_play);
    layout->addWidget(m_circular);
    layout->addWidget(m_linear, 1);
    connect(m_play, &QToolButton::toggled, this, [this](bool on) { setRunning(on); });
    setRunning(false);
}

void ProgressIndicatorShowcase::setRunning(bool running)
{
    m_play->setIcon(
        MaterialIcon::icon(running ? QStringLiteral("pause") : QStringLiteral("play_arrow")));
    m_play->setToolTip(running ? QStringLiteral("Stop") : QStringLiteral("Run"));
    m_play->setAccessibleName(m_play->toolTip());
    // An empty optional runs the circular indicator without a value; otherwise it holds
    // kStoppedValue.
    m_circular->setValue(running ? std::nullopt : std::optional<qreal>(kStoppedValue));
    if (running) {
        // A 0..0 range makes QProgressBar show a busy, indeterminate bar.
        m_linear->setRange(0, 0);
    } else {
        m_linear->setRange(0, 100);
        // qRound(0.55 * 100) gives 55. The 0..100 range is restored first because QProgressBar
        // ignores a value outside its range.
        m_linear->setValue(qRound(kStoppedValue * 100));
    }
}
