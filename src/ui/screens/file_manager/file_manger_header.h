#pragma once

#include <QWidget>

class BarIconButton;
class QBoxLayout;
class QComboBox;

// The file manager's header row, padded 16: the menu button (only where the page says so), "File
// Manager" in grey, then at the end "Filter By:" and the "File Type" and "8" drop-downs, which
// always show their first entry. Where the row does not fit, the filters wrap below the title.
class FileMangerHeader : public QWidget
{
    Q_OBJECT

public:
    explicit FileMangerHeader(QWidget *parent = nullptr);

    void setMenuButtonShown(bool shown);
    BarIconButton *menuButton() const { return m_menu; }
    QComboBox *typeFilter() const { return m_type; }
    QComboBox *countFilter() const { return m_count; }
    // Whether the filters stand below the title.
    bool isWrapped() const;

signals:
    void menuRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QComboBox *_buildDropDown(const QStringList &entries);
    void arrange();

    QBoxLayout *m_outer;
    QBoxLayout *m_titleRow;
    QBoxLayout *m_filterRow;
    BarIconButton *m_menu;
    QComboBox *m_type;
    QComboBox *m_count;
};
