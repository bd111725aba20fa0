#pragma once

#include "ui/style/value_animator.h"

#include <QWidget>

// Shows or hides one child by growing or shrinking its height over 200 ms: while opening the
// child is aligned to the bottom edge (it slides in from above), while closing to the top edge.
// A hidden child takes no space and is not painted.
class SizeReveal : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDurationMs = 200;

    explicit SizeReveal(QWidget *parent = nullptr);

    void setChild(QWidget *child);
    QWidget *child() const { return m_child; }

    void setShown(bool shown, bool animate = true);
    bool isShown() const { return m_shown; }
    // 0 (hidden) to 1 (fully shown).
    qreal progress() const { return m_progress.value(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    int childHeight(int width) const;
    void placeChild();
    void onFrame();

    QWidget *m_child = nullptr;
    ValueAnimator m_progress;
    bool m_shown = false;
};
