#pragma once

#include <QWidget>

// A section title of the portfolio page: the first words in white, a blank, then the rest painted
// with the page's violet-to-pink gradient; both 36, bold, centred.
class PortfolioTitle : public QWidget
{
    Q_OBJECT

public:
    PortfolioTitle(const QString &plain, const QString &gradient, QWidget *parent = nullptr);

    QString text() const { return m_plain + QLatin1Char(' ') + m_gradient; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;

    QString m_plain;
    QString m_gradient;
};
