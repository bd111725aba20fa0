/*
 * Stacks sections in a borderless, vertically scrolling column and scrolls to named sections with
 * an animation. Sections are inserted above a trailing stretch, and anchors map names to sections.
 * scrollToAnchor records the start and target values and runs m_progress linearly from 0 to 1. On
 * each frame, that progress is passed through the ease-in-out curve and applied to the scroll bar
 * value.
 */
#include "ui/widgets/single_page/section_scroll_area.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

SectionScrollArea::SectionScrollArea(QWidget *parent)
    : QScrollArea(parent)
    , m_page(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    // A resizable widget lets the page take the view's width, with horizontal scrolling turned
    // off.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_column = new QVBoxLayout(m_page);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The stretch stays last so sections pack at the top; addSection inserts before it.
    m_column->addStretch(1);
    setWidget(m_page);

    m_progress.setOnFrame([this] {
        // The curve is built on the first frame and is then shared by every instance.
        static const QEasingCurve curve = easeInOut();
        const qreal eased = curve.valueForProgress(m_progress.value());
        // Interpolates between m_from and m_to: going from 0 to 800, an eased value of 0.5 gives
        // 400.
        verticalScrollBar()->setValue(int(std::lround(m_from + (m_to - m_from) * eased)));
    });
}

QEasingCurve SectionScrollArea::easeInOut()
{
    // The standard ease-in-out: a cubic Bézier through (0.42, 0) and (0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

void SectionScrollArea::addSection(QWidget *section, const QString &anchor)
{
    // count() - 1 is the stretch's index, so new sections go just above it, in call order.
    m_column->insertWidget(m_column->count() - 1, section);
    // An empty anchor adds the section without a name. A repeated name then points to the latest
    // section.
    if (!anchor.isEmpty())
        m_anchors.insert(anchor, section);
}

void SectionScrollArea::setSectionSpacing(int spacing)
{
    m_column->setSpacing(spacing);
}

int SectionScrollArea::targetFor(const QString &anchor) const
{
    const QWidget *section = m_anchors.value(anchor);
    if (!section)
        return -1;
    // The section's top in page coordinates is the scroll value that brings it to the top.
    // Clamping it to the scroll bar's range makes a section near the end stop where the page ends.
    return qBound(verticalScrollBar()->minimum(), section->mapTo(m_page, QPoint()).y(),
                  verticalScrollBar()->maximum());
}

void SectionScrollArea::scrollToAnchor(const QString &anchor)
{
    const int target = targetFor(anchor);
    // An unknown anchor leaves the view where it is.
    if (target < 0)
        return;
    m_from = verticalScrollBar()->value();
    m_to = target;
    // The animation runs linearly because the frame callback applies the easing. m_from is read
    // from the current value, so a call during a scroll starts from where the view is.
    m_progress.run(0.0, 1.0, kScrollMs, QEasingCurve::Linear);
}

bool SectionScrollArea::isScrolling() const
{
    return m_progress.isRunning();
}
