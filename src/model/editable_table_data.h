#pragma once

#include <QString>

// One row of the editable table; `editing` says whether it shows text fields.
struct EditableTableData
{
    int id = 0;
    QString userName; // lower case with an underscore
    QString mobileNumber; // eight or ten digits
    QString birthDate; // dd/mm/yyyy
    QString gender; // "Male" or "Female"
    bool editing = false;
};
