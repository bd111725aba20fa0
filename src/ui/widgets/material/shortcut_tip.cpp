/*
 * Appends a key sequence's native-text spelling in parentheses to a tooltip, leaving the tooltip
 * unchanged when there are no keys.
 */
#include "ui/widgets/material/shortcut_tip.h"

namespace ShortcutTip {

QString text(const QString &tip, const QKeySequence &keys)
{
    if (keys.isEmpty())
        return tip;
    return tip + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

} // namespace ShortcutTip
