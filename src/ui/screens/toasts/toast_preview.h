#pragma once

#include "ui/widgets/toast/toast_kind.h"

#include <QAbstractButton>
#include <QImage>

// A small still picture of a toast of one kind and style with its title (over a blurred page when
// the style blurs), drawn with the toast cards' own colours and icons. It is a button: pressing it
// shows the real toast it pictures (the screen connects clicked()).
class ToastPreview : public QAbstractButton
{
    Q_OBJECT

public:
    ToastPreview(ToastType type, ToastStyle style, bool blurred, const QString &text,
                 QWidget *parent = nullptr);

    ToastType type() const { return m_type; }
    ToastStyle style() const { return m_style; }
    bool blurred() const { return m_blurred; }
    QString text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kHeight = 76;
    static constexpr int kMaxWidth = 440;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRectF faceRect() const;
    const QImage &backdrop();

    ToastType m_type;
    ToastStyle m_style;
    bool m_blurred;
    QString m_text;
    bool m_hovered = false;
    QImage m_backdrop; // the blurred page behind a blurred toast, cached per size and palette
    QRgb m_backdropKey = 0;
};
