#pragma once

#include "ui/style/value_animator.h"
#include "ui/widgets/surfaces/sheet_drag_handle.h"

#include <QWidget>

class QVBoxLayout;

// A Material bottom sheet surface: the bottom sheet theme's colour and elevation (the modal ones
// for a modal sheet), its radius on the top corners, its clip behaviour for the content, and
// an optional handle on top. Drawn in place it only paints; shown by ModalBottomSheet or
// PersistentBottomSheet it closes when its handle is tapped or dragged down far enough.
class BottomSheet : public QWidget
{
    Q_OBJECT

public:
    explicit BottomSheet(QWidget *parent = nullptr);

    // Modal sheets take the modal colour and elevation of the theme.
    void setModal(bool modal);
    bool isModal() const { return m_modal; }

    // Shows a handle of the given look on top; none without a call.
    void setHandle(SheetDragHandle::Look look);
    SheetDragHandle *handle() const { return m_handle; }

    // The content goes into this layout (below the handle).
    QVBoxLayout *contentLayout() const { return m_contentLayout; }
    QWidget *body() const { return m_body; }

    // Shown by a host: the handle becomes interactive and the shadow room below goes away.
    void setHosted(bool hosted);
    bool isHosted() const { return m_hosted; }

    // A fixed height for the surface (0: from the content).
    void setSurfaceHeight(int height);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // How far the sheet is dragged below its resting place (animated back when let go).
    qreal dragOffset() const { return m_offset.value(); }

    // A dragged sheet closes when let go more than this share of its height below its place.
    static constexpr qreal kCloseDragShare = 0.25;
    // Room around the surface for the shadow, in logical pixels.
    static constexpr int kShadowRoom = 8;

    // The shape of the surface inside the widget.
    QRectF surfaceRect() const;

signals:
    // The user asked the sheet to close (handle tapped, or dragged down and let go).
    void closeRequested();
    void dragOffsetChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTheme();
    void updateMargins();
    void onDragFinished(qreal dy);

    bool m_modal = false;
    bool m_hosted = false;
    int m_surfaceHeight = 0;
    SheetDragHandle *m_handle = nullptr;
    QVBoxLayout *m_layout;
    QWidget *m_body;
    QVBoxLayout *m_contentLayout;
    ValueAnimator m_offset;
};
