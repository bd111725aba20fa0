#pragma once

#include <QWidget>

class QStackedLayout;

// Shows its `mobile` child on windows narrower than 1100 and its `desktop` child from 1100 on.
class AppResponsive : public QWidget
{
    Q_OBJECT

public:
    AppResponsive(QWidget *mobile, QWidget *desktop, QWidget *parent = nullptr);

    // Whether the window showing `widget` is 1100 or more wide.
    static bool isDesktop(const QWidget *widget);

    QWidget *mobile() const { return m_mobile; }
    QWidget *desktop() const { return m_desktop; }
    QWidget *current() const;

private:
    void choose(QSize windowSize);

    QWidget *m_mobile;
    QWidget *m_desktop;
    QStackedLayout *m_stack;
};
