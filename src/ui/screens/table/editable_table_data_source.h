#pragma once

#include "model/editable_table_data.h"
#include "ui/widgets/table/list_table_data_source.h"

#include <functional>

// The five rows of the editable table ("ID", "User Name", "Mobile No", "Birth Date", "Gender",
// "Edit") and the texts of their fields: four per row, the field of row r and column k (0 user
// name, 1 mobile number, 2 birth date, 3 gender) at r x 4 + k. A row's fields are filled from its
// stored values once, when it enters edit mode; after that only typing changes them, so nothing
// else (another row's save, a repaint, a new theme) can overwrite what was typed.
class EditableTableDataSource : public ListTableDataSource<EditableTableData>
{
public:
    static constexpr int kFieldCount = 4;
    static constexpr int kFirstFieldColumn = 1;
    static constexpr int kEditColumn = 5;

    explicit EditableTableDataSource(std::function<void()> onChanged = {},
                                     QObject *parent = nullptr);

    bool isEditing(int row) const;
    // Enters edit mode (fields filled from the row) or saves (fields stored, any text) and
    // leaves it; then asks the table to rebuild.
    void toggleEditing(int row);

    QString fieldText(int row, int field) const;
    void setFieldText(int row, int field, const QString &text);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    static int fieldOf(const QModelIndex &index);

    std::function<void()> m_onChanged;
    QList<QString> m_fields;
};
