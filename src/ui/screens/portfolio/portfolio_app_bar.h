#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QToolButton;

// The portfolio's bar on the darker primary colour: the drawer button (narrow windows), the
// title, and from a window width of 800 on the six section links and "Call Now".
class PortfolioAppBar : public QWidget
{
    Q_OBJECT

public:
    explicit PortfolioAppBar(QWidget *parent = nullptr);

    bool isWide() const { return m_wide; }
    QToolButton *drawerButton() const { return m_drawerButton; }
    const QList<QPushButton *> &links() const { return m_links; }
    QPushButton *callNow() const { return m_callNow; }
    void setTexts(const QString &title, const QStringList &links, const QString &callNow);

    static constexpr double kWideWindow = 800;

signals:
    void linkChosen(int index);
    void drawerRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void arrange(QSize windowSize);

    bool m_wide = false;
    QToolButton *m_drawerButton;
    QWidget *m_title;
    QList<QPushButton *> m_links;
    QPushButton *m_callNow;
};
