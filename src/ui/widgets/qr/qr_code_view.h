#pragma once

#include "ui/widgets/qr/qr_matrix.h"

#include <QWidget>

// A QR code on a white square: black modules inside a white padding, at a fixed size. Its
// accessible name is "qr code".
class QrCodeView : public QWidget
{
    Q_OBJECT

public:
    QrCodeView(const QString &text, int size, int padding, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    const QrMatrix &matrix() const { return m_matrix; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QrMatrix m_matrix;
    int m_size;
    int m_padding;
};
