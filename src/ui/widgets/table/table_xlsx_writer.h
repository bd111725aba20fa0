#pragma once

#include <QString>

class QAbstractItemModel;

// Writes a table into the first sheet of a new xlsx workbook: the heading row, then every row of
// `model` as it shows it, every cell as a text cell.
namespace TableXlsxWriter {
// Writes the workbook to `path`; the writer's own scratch files go to `scratchDir`. Returns an
// empty string on success, otherwise why it failed.
QString write(const QAbstractItemModel &model, const QString &path, const QString &scratchDir);
} // namespace TableXlsxWriter
