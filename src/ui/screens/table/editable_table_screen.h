#pragma once

#include "ui/screens/common/showcase_screen.h"

class EditableTableWidget;

// "Editable Table": one card with the table whose rows switch into edit mode and save back.
class EditableTableScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit EditableTableScreen(QWidget *parent = nullptr);

    EditableTableWidget *table() const { return m_table; }

private:
    EditableTableWidget *m_table;
};
