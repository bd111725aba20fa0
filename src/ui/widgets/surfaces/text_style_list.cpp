/*
 * Builds one themed label per text style role plus a final line naming the font, and rewrites
 * their texts whenever the theme notifier reports a change. Each label's colour is a function of
 * the theme, read from the text theme or the primary text theme chosen at construction.
 */
#include "ui/widgets/surfaces/text_style_list.h"

#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace quillary;

namespace {

// Listed in the order of TextStyleRole, so kNames[i] names TextStyleRole(i); the assert checks the
// count.
constexpr const char *kNames[]
    = {"Display Large",  "Display Medium", "Display Small", "Headline Large", "Headline Medium",
       "Headline Small", "Title Large",    "Title Medium",  "Title Small",    "Body Large",
       "Body Medium",    "Body Small",     "Label Large",   "Label Medium",   "Label Small"};
static_assert(std::size(kNames) == std::size_t(kTextStyleRoleCount));

const TextTheme &textTheme(const ThemeData &theme, bool primary)
{
    return primary ? theme.primaryTextTheme : theme.textTheme;
}

} // namespace

TextStyleList::TextStyleList(bool primary, QWidget *parent)
    : QWidget(parent)
    , m_primary(primary)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Runs one past the last role, so m_lines holds kTextStyleRoleCount + 1 labels.
    for (int i = 0; i <= kTextStyleRoleCount; ++i) {
        // The last line names the font, in the medium body style.
        const auto role = i < kTextStyleRoleCount ? TextStyleRole(i) : TextStyleRole::bodyMedium;
        auto *label = new ThemedLabel(QString(), role, this);
        label->setWordWrap(true);
        label->setColor([primary, role](const ThemeData &t) {
            return textTheme(t, primary).style(role).color.toQColor();
        });
        column->addWidget(label);
        m_lines << label;
    }
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &TextStyleList::refresh);
    refresh();
}

void TextStyleList::refresh()
{
    const TextTheme &theme = textTheme(Theme::current(), m_primary);
    for (int i = 0; i < kTextStyleRoleCount; ++i) {
        const TextStyle &style = theme.style(TextStyleRole(i));
        m_lines.at(i)->setText(QStringLiteral("%1 (%2)")
                                   .arg(QString::fromLatin1(kNames[i]))
                                   .arg(QString::number(style.fontSize, 'f', 1)));
    }
    QString family = Theme::current().fontFamily;
    // A theme without a font family names the application's font instead.
    if (family.isEmpty())
        family = QApplication::font().family();
    // The last label is the extra one made past the roles.
    m_lines.constLast()->setText(QStringLiteral("Font: %1").arg(family));
}
