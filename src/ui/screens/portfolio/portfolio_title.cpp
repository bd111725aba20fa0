#include "ui/screens/portfolio/portfolio_title.h"

#include "ui/widgets/page/gradient_text.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

PortfolioTitle::PortfolioTitle(const QString &plain, const QString &gradient, QWidget *parent)
    : QWidget(parent)
    , m_plain(plain)
    , m_gradient(gradient)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PortfolioTitle::setPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    updateGeometry();
    update();
}

QFont PortfolioTitle::titleFont() const
{
    QFont f = font();
    f.setPixelSize(m_pixelSize);
    f.setBold(true);
    return f;
}

QSize PortfolioTitle::sizeHint() const
{
    const QFontMetrics fm(titleFont());
    return {fm.horizontalAdvance(text()), fm.height()};
}

int PortfolioTitle::heightForWidth(int width) const
{
    const QFontMetrics fm(titleFont());
    return fm.horizontalAdvance(text()) <= width ? fm.height() : 2 * fm.height();
}

void PortfolioTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(titleFont());
    const QFontMetrics fm(painter.font());
    const QString first = plainPart();
    const int firstWidth = fm.horizontalAdvance(first);
    const int secondWidth = fm.horizontalAdvance(m_gradient);
    const bool oneLine = firstWidth + secondWidth <= width();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The gradient spans a 300 × 70 area from the start of its text.
    auto gradientPen = [&](QPointF origin) {
        QLinearGradient gradient(origin, origin + QPointF(300, 70));
        const QList<QColor> colors = GradientText::gradientColors();
        for (int i = 0; i < colors.size(); ++i)
            gradient.setColorAt(qreal(i) / (colors.size() - 1), colors[i]);
        return QPen(QBrush(gradient), 1);
    };
    if (oneLine) {
        const int x0 = (width() - firstWidth - secondWidth) / 2;
        const int plainX = rtl ? x0 + secondWidth : x0;
        const int gradientX = rtl ? x0 : x0 + firstWidth;
        painter.setPen(Qt::white);
        painter.drawText(QRect(plainX, 0, firstWidth, fm.height()), Qt::AlignLeft, first);
        painter.setPen(gradientPen(QPointF(gradientX, 0)));
        painter.drawText(QRect(gradientX, 0, secondWidth, fm.height()), Qt::AlignLeft, m_gradient);
        return;
    }
    if (m_plain.isEmpty()) {
        // Only the gradient part, too long for one line: it wraps over the two lines.
        painter.setPen(gradientPen(QPointF(0, 0)));
        painter.drawText(QRect(0, 0, width(), 2 * fm.height()), Qt::AlignHCenter | Qt::TextWordWrap,
                         m_gradient);
        return;
    }
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width(), fm.height()), Qt::AlignHCenter, m_plain);
    const int gradientX = (width() - secondWidth) / 2;
    painter.setPen(gradientPen(QPointF(gradientX, fm.height())));
    painter.drawText(QRect(0, fm.height(), width(), fm.height()), Qt::AlignHCenter, m_gradient);
}
