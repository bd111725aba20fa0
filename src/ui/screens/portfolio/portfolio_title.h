#pragma once

#include <QWidget>

// A section title of the portfolio page: the first words in white, a blank, then the rest painted
// with the page's violet-to-pink gradient; both bold (36 unless set otherwise), centred. Without
// first words only the gradient part shows.
class PortfolioTitle : public QWidget
{
    Q_OBJECT

public:
    PortfolioTitle(const QString &plain, const QString &gradient, QWidget *parent = nullptr);

    QString text() const { return plainPart() + m_gradient; }
    void setPixelSize(int pixelSize);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    QString plainPart() const { return m_plain.isEmpty() ? QString() : m_plain + QLatin1Char(' '); }

    QString m_plain;
    QString m_gradient;
    int m_pixelSize = 36;
};
