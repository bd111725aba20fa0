#pragma once

#include <QString>
#include <memory>

class QLineEdit;

// A text with its cursor position (0 = before the first character).
struct TextEdit
{
    QString text;
    int cursor = 0;

    bool operator==(const TextEdit &) const = default;
};

// Rewrites what the user typed, pasted or deleted in a field before the field takes it.
// `before` is the text the field held (and where its cursor stood), `after` the edited text.
class InputFilter
{
public:
    virtual ~InputFilter() = default;
    virtual TextEdit apply(const TextEdit &before, const TextEdit &after) const = 0;

    // Makes `edit` pass every change through `filter` (also text set by the program).
    static void attach(QLineEdit *edit, std::shared_ptr<const InputFilter> filter);
};

// Keeps only the digits 0-9: anything else typed or pasted is dropped.
class DigitsOnlyFilter : public InputFilter
{
public:
    TextEdit apply(const TextEdit &before, const TextEdit &after) const override;
};
