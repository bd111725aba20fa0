/*
 * Paints round avatars clipped to circles with a surface-coloured outline, each placed step × i
 * from the start edge and mirrored in right-to-left layouts. The widget is fixed to the size its
 * sizeHint computes at construction.
 */
#include "ui/screens/project/avatar_stack.h"

#include "ui/style/app_assets.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kDiameter = 30;
}

AvatarStack::AvatarStack(const QList<Assignee> &assignees, int step, int slot, QWidget *parent)
    : QWidget(parent)
    , m_assignees(assignees)
    , m_step(step)
    , m_slot(slot)
{
    // The size is fixed once; the assignee list never changes afterwards.
    setFixedSize(sizeHint());
}

QSize AvatarStack::sizeHint() const
{
    const int n = int(m_assignees.size());
    // Three avatars with step 20 and slot 25 give a last edge of 2 × 20 + 30 = 70 and slots of 75,
    // so the width is 75. No avatars give a width of 0.
    const int last = n > 0 ? (n - 1) * m_step + kDiameter : 0;
    return {std::max(m_slot * n, last), kDiameter};
}

void AvatarStack::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor ring = PaintUtil::scheme(Theme::current(), quillary::SchemeColor::surface);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_assignees.size(); ++i) {
        QRectF circle(i * m_step, 0, kDiameter, kDiameter);
        // In right-to-left layouts the i-th circle's right edge lies step × i from the widget's
        // right side.
        if (rtl)
            circle.moveRight(width() - i * m_step);
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.save();
        painter.setClipPath(clip);
        AppAssets::paint(&painter, circle, m_assignees[i].avatar);
        painter.restore();
        // The outline is drawn after restore, so the clip does not cut it; the 0.75 inset keeps
        // the 1.5-wide pen inside the circle.
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
    }
}
