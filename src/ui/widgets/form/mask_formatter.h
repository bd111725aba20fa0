#pragma once

#include "ui/widgets/form/input_filter.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

// Fits what the user types to a mask such as "##/##/####": each placeholder character takes one
// character of its class ("#" one digit), every other mask character is put in by itself at its
// place, and input beyond the mask's length is dropped. Characters that fit nowhere are dropped
// too, so typing or pasting "12a34" gives "12/34", and pasting "12/34/5678" keeps its slashes.
// Literals are added only once a character follows them ("12" stays "12" until "3" comes).
// Backspace (or Delete) over a literal removes the character before (or after) it as well, and
// the cursor keeps its place among the characters typed.
class MaskFormatter : public InputFilter
{
public:
    // Placeholders: "#" takes a digit unless `placeholders` says otherwise.
    explicit MaskFormatter(const QString &mask, QHash<QChar, QRegularExpression> placeholders = {});

    QString mask() const { return m_mask; }
    // The characters typed (without the literals) that `text` holds.
    QString unmasked(const QString &text) const;

    TextEdit apply(const TextEdit &before, const TextEdit &after) const override;

private:
    struct Slot
    {
        QChar literal; // used when not a placeholder
        bool placeholder = false;
        QRegularExpression accepts;
    };
    struct Raw
    {
        QString chars;
        int beforeCursor = 0; // how many of them stood before the cursor
    };
    Raw extract(const TextEdit &edit) const;
    bool acceptsAnywhere(QChar c) const;
    TextEdit format(const Raw &raw) const;

    QString m_mask;
    QHash<QChar, QRegularExpression> m_placeholders;
    QList<Slot> m_slots;
};
