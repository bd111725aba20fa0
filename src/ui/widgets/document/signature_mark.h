#pragma once

#include <QWidget>

// A signature picture of the asset set at a fixed height, its width following the picture's
// proportions, aligned to the start of its box (a placeholder when the set has no such picture).
class SignatureWidget : public QWidget
{
    Q_OBJECT

public:
    SignatureWidget(const QString &asset, int height, QWidget *parent = nullptr);

    QString asset() const { return m_asset; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_asset;
    int m_height;
};
