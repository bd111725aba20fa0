#pragma once

#include <QWidget>

class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The licence view: a page laid over the whole window with a bar (back button, "Licenses"), the
// application's name and version, then every package the licence registry names with its
// licence text, in a scrolling column. It asks the registry for the texts only when it opens;
// the back button or Esc closes it.
class LicensePage : public QWidget
{
    Q_OBJECT

public:
    // Opens over the window of `anchor`.
    static LicensePage *open(QWidget *anchor, const QString &applicationName,
                             const QString &version);

    QToolButton *backButton() const { return m_back; }
    // The package names shown, one line per licence entry.
    QStringList packageLines() const { return m_packageLines; }
    QScrollArea *list() const { return m_list; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LicensePage(QWidget *window, const QString &applicationName, const QString &version);
    void addEntries(QVBoxLayout *column);

    QToolButton *m_back;
    QScrollArea *m_list;
    QStringList m_packageLines;
};
