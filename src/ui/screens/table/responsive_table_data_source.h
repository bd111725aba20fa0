#pragma once

#include "model/responsive_table_data.h"
#include "ui/widgets/table/list_table_data_source.h"

// The nine users of the responsive table ("#", "First Name", "Last Name", "User Name",
// "Department").
class ResponsiveTableDataSource : public ListTableDataSource<ResponsiveTableData>
{
public:
    explicit ResponsiveTableDataSource(QObject *parent = nullptr);
};
