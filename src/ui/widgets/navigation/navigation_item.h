#pragma once

#include <QAbstractButton>
#include <QAccessible>

// One focusable destination (a tab, a bar or rail destination, a drawer or suggestion row). It
// paints nothing itself: the component that owns it draws it, so selections can animate across
// items. Arrow keys along the component's direction move the focus between its items (mirrored
// right-to-left), Home and End go to the first and last, Space, Enter and Return choose.
class NavigationItem : public QAbstractButton
{
    Q_OBJECT

public:
    NavigationItem(QAccessible::Role role, Qt::Orientation orientation, QWidget *parent);

    QAccessible::Role accessibleRole() const { return m_role; }

    // Paints, for its owner, the item's hover, focus and press layer and its splashes inside
    // `shape`, and its focus ring around `ring` when focus came by keyboard. The painter is in
    // the owner's coordinates; `bounds` limits the ring.
    void paintFeedback(QPainter &painter, const QPainterPath &shape, const QColor &content,
                       const QRectF &ring, qreal ringRadius, const QRectF &bounds) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void focusSibling(int step, bool toEnd);

    QAccessible::Role m_role;
    Qt::Orientation m_orientation;
};
