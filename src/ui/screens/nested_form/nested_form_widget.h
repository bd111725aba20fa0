#pragma once

#include "core/screen_type.h"

#include <QList>
#include <QWidget>

class FormGroup;
class QPushButton;
class QVBoxLayout;
class UserRow;

// Repeatable user rows: "Add" appends an empty row, a row's remove icon deletes it (never the
// last one), "Submit" checks every row and reports how many users were submitted.
class NestedFormWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NestedFormWidget(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    const QList<UserRow *> &rows() const { return m_rows; }
    FormGroup *form() const { return m_form; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *submitButton() const { return m_submit; }

    UserRow *addRow();
    // Deletes the row unless it is the only one; true when it went.
    bool removeRow(UserRow *row);
    void submit();

private:
    void relink();

    ScreenType m_screenType;
    FormGroup *m_form;
    QVBoxLayout *m_rowsColumn;
    QList<UserRow *> m_rows;
    QPushButton *m_add = nullptr;
    QPushButton *m_submit = nullptr;
};
