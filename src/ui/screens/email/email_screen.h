#pragma once

#include <QWidget>

class EmailWidget;

// The mail page: no title and no padding. It measures the width it is given, classifies it as a
// screen type and hands that to its content.
class EmailScreen : public QWidget
{
    Q_OBJECT

public:
    explicit EmailScreen(QWidget *parent = nullptr);

    EmailWidget *inside() const { return m_inside; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void measure();

    EmailWidget *m_inside;
};
