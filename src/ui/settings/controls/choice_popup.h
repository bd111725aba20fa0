#pragma once

#include <QPointer>
#include <QWidget>

#ifndef Q_MOC_RUN
#include "theme/data/theme_enums.h"
#endif

class QScrollArea;
class QVBoxLayout;

#ifndef Q_MOC_RUN
// The usual content of an entry: a leading view (a swatch or an icon), then `text` in a text
// style of the theme, 12 apart, without padding.
QWidget *choiceEntry(QWidget *leading, const QString &text, quillary::TextStyleRole role);
#endif

// The pop-up list of a settings chooser: a popup-menu panel under its row with one 48-high
// entry per choice, the current entry preselected (highlighted and scrolled into view), keyboard
// navigation, and a scroll bar when the entries are higher than the panel may be. Choosing an
// entry emits chosen() and closes it; it deletes itself when closed.
class ChoicePopup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kEntryHeight = 48;

    explicit ChoicePopup(QWidget *anchor);
    ~ChoicePopup() override;

    // Adds an entry showing `content` (the popup takes it).
    void addEntry(QWidget *content);
    int count() const;
    QWidget *entry(int index) const;

    void setCurrentIndex(int index);
    int currentIndex() const { return m_current; }
    // 0: as wide as the widest entry.
    void setPanelWidth(int width);
    void setMaxPanelHeight(int height);
    void setScrollBarAlwaysOn(bool on);
    // Space above the first and below the last entry, and at both sides of each.
    void setPadding(int padding);

    // Shows the panel under the anchor (above it when there is no room below).
    void open();
    // Reports `index` and closes.
    void choose(int index);

    QScrollArea *scrollArea() const { return m_scroll; }
    // The popup open now, if any.
    static ChoicePopup *openPopup();

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ChoiceRow;
    void highlight(int index);

    QPointer<QWidget> m_anchor;
    QScrollArea *m_scroll;
    QWidget *m_list;
    QVBoxLayout *m_rows;
    QList<class ChoiceRow *> m_entries;
    int m_current = -1;
    int m_highlighted = -1;
    int m_width = 0;
    int m_maxHeight = 560;
    int m_padding = 0;
    bool m_done = false;
};
