#pragma once

#include <QTextLayout>
#include <QWidget>

// A section title of the portfolio page: the first words in white, a blank, then the rest painted
// with the page's violet-to-pink gradient; both bold (36 unless set otherwise), centred unless set
// otherwise. Without first words only the gradient part shows. The title wraps at word boundaries
// when the width does not hold it, in the reading direction.
class PortfolioTitle : public QWidget
{
    Q_OBJECT

public:
    PortfolioTitle(const QString &plain, const QString &gradient, QWidget *parent = nullptr);

    QString text() const { return plainPart() + m_gradient; }
    void setPixelSize(int pixelSize);
    // Qt::AlignHCenter (the default) or Qt::AlignLeading.
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Lines the title takes at its current width.
    int lineCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    QString plainPart() const { return m_plain.isEmpty() ? QString() : m_plain + QLatin1Char(' '); }
    // Lays the title out in `width` with `formats`; returns its height.
    qreal layOut(QTextLayout &layout, int width,
                 const QList<QTextLayout::FormatRange> &formats = {}) const;

    QString m_plain;
    QString m_gradient;
    int m_pixelSize = 36;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
};
