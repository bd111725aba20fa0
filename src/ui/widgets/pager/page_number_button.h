#pragma once

#include <QAbstractButton>

// One page number of a Pager: padded 12 × 8, white bold on the primary colour with corner
// radius 8 while it is the current page, plain text on transparent otherwise.
class PageNumberButton : public QAbstractButton
{
    Q_OBJECT

public:
    PageNumberButton(int page, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QFont numberFont() const;

    bool m_hovered = false;
};
