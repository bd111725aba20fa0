#pragma once

#include "ui/widgets/toast/toast_colors.h"
#include "ui/widgets/toast/toast_kind.h"
#include "ui/widgets/toast/toast_motion.h"

#include <QImage>
#include <QWidget>

// What one toast shows and how long.
struct ToastOptions
{
    QString title;
    ToastType type = ToastType::success;
    ToastStyle style = ToastStyle::fillColored;
    bool applyBlurEffect = false;
    int displayMs = 0; // 0: the overlay's default display time
};

// One toast: a rounded card with the kind's icon, the title, a close button and a thin bar that
// runs down with the display time. Paints itself entirely (shadow included, in the widget's
// margins around the card face); the overlay positions it and drives its motion.
class ToastCard : public QWidget
{
    Q_OBJECT

public:
    explicit ToastCard(const ToastOptions &options, QWidget *parent = nullptr);

    const ToastOptions &options() const { return m_options; }
    ToastColors colors() const;
    ToastMotion &motion() { return m_motion; }
    const ToastMotion &motion() const { return m_motion; }

    // Room around the card face for its shadow.
    static QMargins shadowMargins();
    // Height of the card face for a face `width`, from the title's wrapped text.
    int faceHeightForWidth(int width) const;
    // Sizes the widget so that its face is `width` wide.
    void setFaceWidth(int width);

    // Parts of the card in widget coordinates, mirrored for right-to-left layouts.
    QRect faceRect() const;
    QRect iconRect() const;
    QRect textRect() const;
    QRect closeButtonRect() const;
    QRect progressRect() const;

    // A blurred picture of the window under the toast column: `image` covers `region`, given in
    // the coordinates of this card's parent (the overlay).
    void setBackdrop(const QImage &image, const QRect &region);
    bool hasBackdrop() const { return !m_backdrop.isNull(); }
    const QImage &backdrop() const { return m_backdrop; }
    QRect backdropRegion() const { return m_backdropRegion; }

signals:
    void closeRequested(ToastCard *card);
    // The title's wrapped height may have changed (font or width).
    void metricsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont titleFont() const;
    QRect logical(const QRect &rect) const;
    void paintShadow(QPainter &painter, const QPainterPath &face);
    void paintBackdrop(QPainter &painter, const QRect &face);
    void setCloseHovered(bool hovered);

    ToastOptions m_options;
    ToastMotion m_motion;
    QImage m_backdrop;
    QRect m_backdropRegion;
    QImage m_shadow;
    QSize m_shadowFace;
    bool m_closeHovered = false;
    bool m_closePressed = false;
};
