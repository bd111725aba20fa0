/*
 * Shows the responsive data source in a material table view with a fixed height and exports it on
 * demand. The Export button is created without a parent so the screen can place it in the card
 * header. Clicking it runs exportToExcel, which gives DownloadsSaver the file name and a writer
 * callback, then reports the outcome in a snack bar.
 */
#include "ui/screens/table/responsive_table_widget.h"

#include "ui/screens/table/responsive_table_data_source.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/snack_bar.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/table_xlsx_writer.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

ResponsiveTableWidget::ResponsiveTableWidget(QWidget *parent)
    : QWidget(parent)
    , m_source(new ResponsiveTableDataSource(this))
    , m_view(new MaterialTableView(
          {.headingRowHeight = 48, .dataRowHeight = 48, .minimumWidth = 600}, this))
    , m_export(new QPushButton(QStringLiteral("Export")))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    m_view->setModel(m_source);
    CatalogueName::setName(m_view, QStringLiteral("a11y.tables.responsiveTable"));
    // The height allows 50 per data row plus 50 for the heading, although rows are drawn 48 high.
    // For nine rows that is 9 x 50 + 50 = 500. The height is set only here, so a later change in
    // row count does not resize the widget.
    setFixedHeight(m_source->rowCount() * 50 + 50);

    Material::setButtonKind(m_export, Material::ButtonKind::filled);
    // The button lives in the card's header; it goes with this table.
    connect(this, &QObject::destroyed, m_export, &QObject::deleteLater);
    connect(m_export, &QPushButton::clicked, this, [this] { exportToExcel(); });
}

DownloadsSaver::Result ResponsiveTableWidget::exportToExcel()
{
    // The saver supplies a temporary path and the target directory. The callback writes whatever
    // the source holds at the moment of the click.
    const DownloadsSaver::Result result = DownloadsSaver::save(
        fileName(), [this](const QString &tempPath, const QString &directory) {
            return TableXlsxWriter::write(*m_source, tempPath, directory);
        });
    // On success the message shows the saved path with the platform's separators. On failure it
    // shows the saver's error text unchanged.
    SnackBar::showOn(
        this,
        result.saved ? QStringLiteral("Exported to %1").arg(QDir::toNativeSeparators(result.path))
                     : result.error);
    return result;
}
