#include "ui/widgets/form/mask_formatter.h"

MaskFormatter::MaskFormatter(const QString &mask, QHash<QChar, QRegularExpression> placeholders)
    : m_mask(mask)
    , m_placeholders(
          placeholders.isEmpty()
              ? QHash<QChar, QRegularExpression> {{QLatin1Char('#'),
                                                   QRegularExpression(QStringLiteral("^[0-9]$"))}}
              : std::move(placeholders))
{
    for (const QChar c : mask) {
        const auto it = m_placeholders.constFind(c);
        if (it != m_placeholders.constEnd())
            m_slots << Slot {QChar(), true, it.value()};
        else
            m_slots << Slot {c, false, {}};
    }
}

bool MaskFormatter::acceptsAnywhere(QChar c) const
{
    for (const QRegularExpression &re : m_placeholders) {
        if (re.match(QString(c)).hasMatch())
            return true;
    }
    return false;
}

// Walks the text along the mask: a character standing on its own literal is that literal; one
// that fits the next placeholder (skipping literals the user left out) is typed input; anything
// else is dropped.
MaskFormatter::Raw MaskFormatter::extract(const TextEdit &edit) const
{
    Raw raw;
    int slot = 0;
    for (int i = 0; i < edit.text.size(); ++i) {
        const QChar c = edit.text.at(i);
        const auto take = [&] {
            raw.chars += c;
            if (i < edit.cursor)
                ++raw.beforeCursor;
        };
        if (slot < m_slots.size() && !m_slots.at(slot).placeholder
            && m_slots.at(slot).literal == c) {
            ++slot;
            continue;
        }
        int next = slot;
        while (next < m_slots.size() && !m_slots.at(next).placeholder)
            ++next;
        if (next < m_slots.size() && m_slots.at(next).accepts.match(QString(c)).hasMatch()) {
            take();
            slot = next + 1;
        } else if (next >= m_slots.size() && acceptsAnywhere(c)) {
            take(); // beyond the mask: cut off when formatting
        }
    }
    return raw;
}

QString MaskFormatter::unmasked(const QString &text) const
{
    return extract({text, 0}).chars;
}

TextEdit MaskFormatter::format(const Raw &raw) const
{
    TextEdit out;
    int r = 0;
    for (const Slot &slot : m_slots) {
        if (r >= raw.chars.size())
            break;
        if (!slot.placeholder) {
            out.text += slot.literal;
            continue;
        }
        out.text += raw.chars.at(r++);
        if (r == raw.beforeCursor)
            out.cursor = out.text.size();
    }
    if (raw.beforeCursor > r)
        out.cursor = out.text.size();
    return out;
}

TextEdit MaskFormatter::apply(const TextEdit &before, const TextEdit &after) const
{
    Raw raw = extract(after);
    // Only literals went away (backspace or delete on a slash): take the typed character next
    // to them with them, or the mask would put the literal straight back.
    if (after.text.size() < before.text.size() && raw.chars == extract(before).chars) {
        const bool backspace = before.cursor > after.cursor;
        const int victim = backspace ? raw.beforeCursor - 1 : raw.beforeCursor;
        if (victim >= 0 && victim < raw.chars.size()) {
            raw.chars.remove(victim, 1);
            raw.beforeCursor = victim;
        }
    }
    return format(raw);
}
