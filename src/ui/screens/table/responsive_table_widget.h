#pragma once

#include "ui/widgets/table/downloads_saver.h"

#include <QWidget>

class MaterialTableView;
class QPushButton;
class ResponsiveTableDataSource;

// The user table of the responsive table page, (rows x 50 + 50) high, scrolling sideways below
// 600 wide, and its export: "Export" writes the table as shown to "responsive_data.xlsx" in the
// downloads directory and tells in a snack bar where it went or why it failed.
class ResponsiveTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResponsiveTableWidget(QWidget *parent = nullptr);

    // The card's trailing "Export" button (owned by whoever places it).
    QPushButton *exportButton() const { return m_export; }
    MaterialTableView *view() const { return m_view; }
    ResponsiveTableDataSource *source() const { return m_source; }

    // Writes the file and shows the outcome.
    DownloadsSaver::Result exportToExcel();

    static QString fileName() { return QStringLiteral("responsive_data.xlsx"); }

private:
    ResponsiveTableDataSource *m_source;
    MaterialTableView *m_view;
    QPushButton *m_export;
};
