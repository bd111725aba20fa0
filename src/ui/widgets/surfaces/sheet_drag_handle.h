#pragma once

#include <QAbstractButton>

// The handle at the top of a bottom sheet. Tapping it (or Space/Enter on it) clicks; dragging it
// reports how far it moved down, so the sheet can follow and close. Two looks: the theme's drag
// handle (a 32x4 pill in the bottom sheet theme's handle colour) and the close handle (a 100x8
// pill in the primary colour on a slightly raised surface).
class SheetDragHandle : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Look { drag, close };

    explicit SheetDragHandle(Look look = Look::drag, QWidget *parent = nullptr);

    Look look() const { return m_look; }
    // Without interaction the handle only paints (a sheet drawn in place).
    void setInteractive(bool interactive);
    bool isInteractive() const { return m_interactive; }

    QSize sizeHint() const override;

    // How far the pointer must move before a press becomes a drag.
    static constexpr int kDragThreshold = 4;

signals:
    // The handle is being dragged `dy` logical pixels below where the press started.
    void dragMoved(qreal dy);
    // The drag ended `dy` below its start.
    void dragFinished(qreal dy);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF pillRect() const;

    Look m_look;
    bool m_interactive = true;
    bool m_dragging = false;
    qreal m_pressY = 0;
};
