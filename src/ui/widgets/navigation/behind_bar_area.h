#pragma once

#include <QPointer>
#include <QWidget>

// A patterned content area with a bar laid over its bottom edge, so that a translucent bar shows
// what lies behind it; `behindText` is written where the bar covers it.
class BehindBarArea : public QWidget
{
public:
    BehindBarArea(const QString &behindText, QWidget *bar, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeBar();

    QString m_text;
    QPointer<QWidget> m_bar;
};
