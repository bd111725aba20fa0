#pragma once

#include "ui/widgets/material/text_field.h"

#include <QDate>
#include <QListWidget>
#include <optional>

// The date picker's year mode: the years from `first` to `last` in a grid, the shown year
// selected; choosing one (click, Enter) emits yearChosen.
class YearGrid : public QListWidget
{
    Q_OBJECT

public:
    YearGrid(int first, int last, QWidget *parent = nullptr);

    void setYear(int year);
    int year() const;

signals:
    void yearChosen(int year);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_first;
};

// The date picker's input mode: a text field for a date in the locale's short format with a
// four-digit year. It takes the dialog's input decoration per the theme ("use the text-field
// theme in dialogs"), else an outlined field.
class DateEntryField : public TextField
{
    Q_OBJECT

public:
    explicit DateEntryField(QWidget *parent = nullptr);

    // The format entries are read in, e.g. "M/d/yyyy".
    static QString entryFormat();
    // The date of `text`, or nothing when it is not a valid date in the format.
    static std::optional<QDate> parse(const QString &text);

    void setDate(const QDate &date);
    std::optional<QDate> date() const { return parse(text()); }

private:
    void applyDialogDecoration();
};
