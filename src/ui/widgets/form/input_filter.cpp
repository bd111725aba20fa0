#include "ui/widgets/form/input_filter.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// Adapts a filter to QLineEdit's validator hook, which may rewrite the text and the cursor of
// every change. It remembers the text it last let through and the cursor that stood in it.
class FilterValidator : public QValidator
{
public:
    FilterValidator(QLineEdit *edit, std::shared_ptr<const InputFilter> filter)
        : QValidator(edit)
        , m_filter(std::move(filter))
        , m_last {edit->text(), edit->cursorPosition()}
    {
        connect(edit, &QLineEdit::cursorPositionChanged, this,
                [this](int, int position) { m_last.cursor = position; });
    }

    State validate(QString &input, int &pos) const override
    {
        if (input == m_last.text)
            return Acceptable;
        const TextEdit result = m_filter->apply(m_last, {input, pos});
        input = result.text;
        pos = result.cursor;
        m_last = result;
        return Acceptable;
    }

private:
    std::shared_ptr<const InputFilter> m_filter;
    mutable TextEdit m_last;
};

} // namespace

void InputFilter::attach(QLineEdit *edit, std::shared_ptr<const InputFilter> filter)
{
    edit->setValidator(new FilterValidator(edit, std::move(filter)));
    // Text already in the field passes through the filter too.
    const QString current = edit->text();
    if (!current.isEmpty()) {
        edit->clear();
        edit->setText(current);
    }
}

TextEdit DigitsOnlyFilter::apply(const TextEdit &, const TextEdit &after) const
{
    TextEdit out;
    for (int i = 0; i < after.text.size(); ++i) {
        const QChar c = after.text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.text += c;
        else if (i < after.cursor)
            --out.cursor;
    }
    out.cursor += after.cursor;
    out.cursor = std::clamp(out.cursor, 0, int(out.text.size()));
    return out;
}
