#pragma once

#include "ui/style/value_animator.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// The Material drawer surface: the drawer theme's width, background, elevation (tint and
// shadow) and radius on its end corners, holding any content. Drawn in place by default; opened
// over a host widget it slides in from the start edge over a scrim, keeps the keyboard focus
// inside, and closes by Escape, a click on the scrim or closeDrawer().
class Drawer : public QWidget
{
    Q_OBJECT

public:
    explicit Drawer(QWidget *parent = nullptr);
    ~Drawer() override;

    QVBoxLayout *contentLayout() const { return m_layout; }
    QWidget *content() const { return m_content; }

    // Opens the drawer over `host` (the drawer becomes a child covering it).
    void openOver(QWidget *host);
    void closeDrawer();
    bool isOpen() const { return m_modal && m_open.target() > 0; }
    bool isModal() const { return m_modal; }
    // How far the modal drawer has slid in, 0 to 1.
    qreal openProgress() const { return m_open.value(); }
    // The surface in widget coordinates.
    QRectF panelRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kShadowRoom = 8;
    static constexpr int kSlideMs = 250;

signals:
    void opened();
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qreal drawerWidth() const;
    void placeContent();
    void finishMove();

    QWidget *m_content;
    QVBoxLayout *m_layout;
    bool m_modal = false;
    ValueAnimator m_open {0.0};
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_returnFocus;
};
