/*
 * Feeds the editable table five fixed rows and keeps a buffer of four field texts per row beside
 * them. Editors read and write that buffer through the edit role, while other roles go to the
 * base. toggleEditing copies between buffer and row in the direction set by the row's flag, flips
 * the flag, then calls the change callback and signals the row as changed.
 */
#include "ui/screens/table/editable_table_data_source.h"

namespace {

using Row = EditableTableData;

// Only the four field columns have fixed widths. "Edit" shows no text because the widget puts its
// button in that cell, and no column has a sort key.
QList<ListTableColumn<Row>> editableTableColumns()
{
    return {
        {.column = {.label = QStringLiteral("ID")},
         .text = [](const Row &r) { return QString::number(r.id); },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("User Name"), .fixedWidth = 200},
         .text = [](const Row &r) { return r.userName; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Mobile No"), .fixedWidth = 200},
         .text = [](const Row &r) { return r.mobileNumber; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Birth Date"), .fixedWidth = 200},
         .text = [](const Row &r) { return r.birthDate; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Gender"), .fixedWidth = 120},
         .text = [](const Row &r) { return r.gender; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Edit")},
         .text = [](const Row &) { return QString(); },
         .sortKey = {}},
    };
}

QList<Row> editableTableRows()
{
    return {
        {.id = 1,
         .userName = QStringLiteral("ava_brooks"),
         .mobileNumber = QStringLiteral("9876501234"),
         .birthDate = QStringLiteral("22/01/1998"),
         .gender = QStringLiteral("Female")},
        {.id = 2,
         .userName = QStringLiteral("liam_carter"),
         .mobileNumber = QStringLiteral("81234567"),
         .birthDate = QStringLiteral("02/04/2000"),
         .gender = QStringLiteral("Male")},
        {.id = 3,
         .userName = QStringLiteral("noah_reyes"),
         .mobileNumber = QStringLiteral("9012387456"),
         .birthDate = QStringLiteral("15/10/1995"),
         .gender = QStringLiteral("Male")},
        {.id = 4,
         .userName = QStringLiteral("ethan_kim"),
         .mobileNumber = QStringLiteral("76543210"),
         .birthDate = QStringLiteral("11/10/1999"),
         .gender = QStringLiteral("Male")},
        {.id = 5,
         .userName = QStringLiteral("zoe_laurent"),
         .mobileNumber = QStringLiteral("9988123456"),
         .birthDate = QStringLiteral("31/07/1996"),
         .gender = QStringLiteral("Female")},
    };
}

// Any k other than 0, 1 or 2 falls through to the gender, so callers pass only 0 to 3.
QString &field(Row &row, int k)
{
    switch (k) {
    case 0:
        return row.userName;
    case 1:
        return row.mobileNumber;
    case 2:
        return row.birthDate;
    default:
        return row.gender;
    }
}

} // namespace

// The base receives the rows first, so rowCount() is already 5 when the buffer is sized to 20
// empty texts.
EditableTableDataSource::EditableTableDataSource(std::function<void()> onChanged, QObject *parent)
    : ListTableDataSource<Row>(editableTableColumns(), editableTableRows(), parent)
    , m_onChanged(std::move(onChanged))
    , m_fields(rowCount() * kFieldCount)
{ }

bool EditableTableDataSource::isEditing(int row) const
{
    // An out-of-range row has no record and counts as not editing.
    const Row *r = this->row(row);
    return r && r->editing;
}

void EditableTableDataSource::toggleEditing(int rowIndex)
{
    // A row index with no record does nothing, not even the callback.
    if (!row(rowIndex))
        return;
    Row &r = mutableRows()[rowIndex];
    for (int k = 0; k < kFieldCount; ++k) {
        // For example, row 2's mobile number (field 1) lives at 2 x 4 + 1 = 9.
        QString &text = m_fields[rowIndex * kFieldCount + k];
        if (r.editing)
            field(r, k) = text; // save: whatever the field holds, also nothing
        else
            text = field(r, k); // enter edit mode: the fields start from the stored values
    }
    // The flag flips only after the copy, because the copy's direction depends on its old value.
    r.editing = !r.editing;
    // The callback runs before dataChanged, so the widget has opened or closed the row's editors
    // by the time the view hears of the change.
    if (m_onChanged)
        m_onChanged();
    emit dataChanged(index(rowIndex, 0), index(rowIndex, columnCount() - 1));
}

QString EditableTableDataSource::fieldText(int row, int field) const
{
    // Both bounds are needed: field 4 of row 0 would land at index 4, which is inside the buffer
    // but belongs to row 1.
    const int at = row * kFieldCount + field;
    return field >= 0 && field < kFieldCount && at >= 0 && at < m_fields.size() ? m_fields[at]
                                                                                : QString();
}

void EditableTableDataSource::setFieldText(int row, int field, const QString &text)
{
    const int at = row * kFieldCount + field;
    if (field < 0 || field >= kFieldCount || at < 0 || at >= m_fields.size())
        return;
    m_fields[at] = text;
}

int EditableTableDataSource::fieldOf(const QModelIndex &index)
{
    // Column 0 (ID) gives -1 and column 5 (Edit) gives 4, which is refused, so only columns 1 to 4
    // count as fields.
    const int k = index.column() - kFirstFieldColumn;
    return k >= 0 && k < kFieldCount ? k : -1;
}

QVariant EditableTableDataSource::data(const QModelIndex &index, int role) const
{
    // Editors read the buffer, not the row, so a reopened editor shows what was typed.
    if (role == Qt::EditRole && index.isValid() && fieldOf(index) >= 0)
        return fieldText(index.row(), fieldOf(index));
    return ListTableDataSource<Row>::data(index, role);
}

bool EditableTableDataSource::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Off the field columns, or while the row is not in edit mode, the write is refused and the
    // buffer is left alone.
    if (role != Qt::EditRole || !index.isValid() || fieldOf(index) < 0 || !isEditing(index.row()))
        return false;
    // The field's text only: the row keeps its stored value until it is saved.
    setFieldText(index.row(), fieldOf(index), value.toString());
    return true;
}

Qt::ItemFlags EditableTableDataSource::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = ListTableDataSource<Row>::flags(index);
    // Cells are editable only while their row is in edit mode, so leaving edit mode also ends
    // in-place editing.
    if (index.isValid() && fieldOf(index) >= 0 && isEditing(index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}
