#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QToolButton;
class WindowSizeWatcher;

// The landing page's bar: the back arrow (to the dashboard), "Quillary", and on a wide window
// (1024 and more) the five section links, the light/dark toggle and "SignIn"; on a narrower one
// only the menu button that opens the drawer.
class LandingAppBar : public QWidget
{
    Q_OBJECT

public:
    explicit LandingAppBar(const QStringList &anchors, QWidget *parent = nullptr);

    bool isWide() const { return m_wide; }
    QToolButton *backButton() const { return m_back; }
    QToolButton *menuButton() const { return m_menu; }
    QToolButton *themeToggle() const { return m_theme; }
    const QList<QPushButton *> &links() const { return m_links; }
    // The icon the toggle shows: a moon while the theme is light, a sun while it is dark.
    QString themeIconName() const;

    static constexpr double kWideWindow = 1024;
    static constexpr int kHeight = 64;

signals:
    void anchorChosen(const QString &anchor);
    void menuRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void arrange(QSize windowSize);
    void refreshTheme();

    bool m_wide = false;
    QToolButton *m_back;
    QToolButton *m_menu;
    QToolButton *m_theme;
    QPushButton *m_signIn;
    QList<QPushButton *> m_links;
};
