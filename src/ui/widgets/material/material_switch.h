#pragma once

#include "ui/style/value_animator.h"

#include <QAbstractButton>

// The Material 3 switch: a 52x32 track with a thumb that grows when selected, optional thumb
// icons, and the iOS-like look where the theme's adaptive setting asks for it. Checkable; Space
// toggles it.
class MaterialSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit MaterialSwitch(QWidget *parent = nullptr);

    // Shows a check on the selected thumb and a cross on the unselected one.
    void setThumbIconsShown(bool shown);
    bool thumbIconsShown() const { return m_thumbIcons; }

    // 0 (off) to 1 (on), animated.
    qreal position() const { return m_position.value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

private:
    void animateTo(bool on);

    ValueAnimator m_position;
    bool m_thumbIcons = false;
};
