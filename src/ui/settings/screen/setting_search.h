#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QLineEdit;
class QScrollArea;
class ThemedLabel;

// "Find a setting": a field that, as the user types, keeps visible only the settings rows and
// cards whose title or description contains the text (case-insensitive), marks the current
// match and goes to the next one on Enter. Clearing the field shows everything again. The page
// is searched only when the text changes.
class SettingSearch : public QWidget
{
    Q_OBJECT

public:
    // Searches the rows and cards of `page`, shown in `scroll`.
    SettingSearch(QWidget *page, QScrollArea *scroll, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    ThemedLabel *status() const { return m_status; }
    // The rows that match the text, in page order; the current one is marked.
    const std::vector<QPointer<QWidget>> &matches() const { return m_matches; }
    QWidget *currentMatch() const;
    // Goes to the next match (after the last, the first again).
    void next();
    // Clears the field, then scrolls to the row whose object name is `rowName` and marks it as
    // the current match, hiding nothing. False when the page has no such visible row.
    bool reveal(const QString &rowName);
    // The outline over the current match (shown while there is one).
    QWidget *marker() const { return m_marker; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(const QString &text);
    void restore();
    void placeMarker();
    void retranslate();

    QWidget *m_page;
    QScrollArea *m_scroll;
    QLineEdit *m_field;
    ThemedLabel *m_status;
    QWidget *m_marker;
    std::vector<QPointer<QWidget>> m_hidden;
    std::vector<QPointer<QWidget>> m_matches;
    int m_current = -1;
};
