#pragma once

#include "ui/widgets/toast/toast_card.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

// A see-through layer over a whole window that shows toasts: newest on top in a column at the
// top end corner (top right, top left in right-to-left layouts), re-flowing when one closes.
// It covers its host and follows its size; only the cards take mouse input (the layer masks
// itself to them), so the window stays usable around them. One timer drives every card's motion,
// countdown and the blurred backdrop of cards that ask for it.
class ToastOverlay : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultDisplayTime = 4000; // milliseconds
    static constexpr int kMaxCardWidth = 380;
    static constexpr int kEdgeMargin = 16;
    static constexpr int kSpacing = 10;
    static constexpr int kSlideDistance = 40;

    // The overlay of `host`'s window area, created on first use.
    static ToastOverlay *of(QWidget *host);
    // The overlay of `host`, or null when it has shown no toast yet.
    static ToastOverlay *find(const QWidget *host);

    // Display time of toasts shown without one. Changeable for tests and demos.
    static int displayTime();
    static void setDisplayTime(int milliseconds);

    ToastCard *showToast(ToastOptions options);
    void dismiss(ToastCard *card);
    void dismissAll();
    // Newest first, including toasts still on their way out.
    const QList<ToastCard *> &toasts() const { return m_cards; }
    // Ends every running slide and fade at once (snapshots, tests).
    void finishAnimations();

    // The blurred picture of the window under the toast column and the area it covers.
    const QImage &backdrop() const { return m_backdrop; }
    QRect backdropRegion() const { return m_backdropRegion; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit ToastOverlay(QWidget *host);

    int faceWidth() const;
    void relayout(bool animate);
    void place(ToastCard *card);
    void tick();
    void removeGone();
    void updateMask();
    bool needsBackdrop() const;
    void refreshBackdrop();
    void ensureRunning();

    QWidget *m_host;
    QList<ToastCard *> m_cards;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    QImage m_backdrop;
    QRect m_backdropRegion;
    qint64 m_backdropAt = -1;
    bool m_backdropStale = true;
};
