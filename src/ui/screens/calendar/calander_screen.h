#pragma once

#include <QWidget>

class CalanderWidget;

// The calendar page: it measures the width it is given, classifies it as a screen type and
// hands that to its content, which re-arranges itself when the type changes. The events are
// made anew each time the page is built.
class CalanderScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CalanderScreen(QWidget *parent = nullptr);

    CalanderWidget *inside() const { return m_inside; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void measure();

    CalanderWidget *m_inside;
};
