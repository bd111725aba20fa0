#include "ui/widgets/table/table_xlsx_writer.h"

#include <QAbstractItemModel>
#include <QFile>
#include <xlsxwriter.h>

namespace {

// Whether `path` ends with a zip archive's end record, i.e. the archive was written to the end.
bool isCompleteArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22)
        return false;
    // The end record is 22 bytes plus a comment of at most 65535 bytes.
    const qint64 tail = qMin<qint64>(file.size(), 22 + 65535);
    file.seek(file.size() - tail);
    return file.read(tail).lastIndexOf(QByteArrayLiteral("PK\x05\x06")) >= 0;
}

} // namespace

QString TableXlsxWriter::write(const QAbstractItemModel &model, const QString &path,
                               const QString &scratchDir)
{
    const QByteArray file = QFile::encodeName(path);
    QByteArray scratch = QFile::encodeName(scratchDir);
    lxw_workbook_options options {};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = scratch.isEmpty() ? nullptr : scratch.data();
    lxw_workbook *workbook = workbook_new_opt(file.constData(), &options);
    if (!workbook)
        return QStringLiteral("the workbook could not be created");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_error error = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;

    const int columns = model.columnCount();
    const auto put = [&](int row, int column, const QString &text) {
        if (error == LXW_NO_ERROR)
            error = worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                           text.toUtf8().constData(), nullptr);
    };
    for (int c = 0; c < columns; ++c)
        put(0, c, model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c)
            put(r + 1, c, model.index(r, c).data(Qt::DisplayRole).toString());
    }
    // Closing writes the file (and frees the workbook, also after an error).
    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        return QString::fromUtf8(lxw_strerror(error));
    if (!isCompleteArchive(path))
        return QStringLiteral("the file was not written completely");
    return {};
}
