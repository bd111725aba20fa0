#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QRectF;

// A hand-written signature: the picture of the asset set when it has one by that name, otherwise
// the signer's name written in the carried signature font. Drawn at the height of its box,
// aligned to the start, so that a screen and a printed document show the same mark.
namespace SignatureMark {
void paint(QPainter *painter, const QRectF &rect, const QString &asset, const QString &signer,
           const QColor &ink, Qt::LayoutDirection direction = Qt::LeftToRight);
}

// A signature at a fixed height, in the text colour of the installed theme.
class SignatureWidget : public QWidget
{
    Q_OBJECT

public:
    SignatureWidget(const QString &asset, const QString &signer, int height,
                    QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_asset;
    QString m_signer;
    int m_height;
};
