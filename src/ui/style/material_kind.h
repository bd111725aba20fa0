#pragma once

#include "theme/adapters/setting_enums.h"

#include <QtGlobal>
#include <optional>

class QAction;
class QColor;
class QWidget;

// Which Material component a standard Qt widget stands for. MaterialStyle reads the kind from
// the widget when it paints and measures it; widgets without one get the defaults noted below.
namespace Material {

// QPushButton kinds; a plain QPushButton is elevated, one in a QDialogButtonBox is a text button.
enum class ButtonKind { elevated, filled, filledTonal, outlined, text };
// QToolButton kinds (icon buttons); a plain QToolButton is a standard icon button.
enum class IconButtonKind { standard, filled, filledTonal, outlined };
// QMenu kinds: popup menus (PopupMenuButton) or menus (MenuAnchor, menu bar, dropdown menu).
enum class MenuKind { popup, menu };
// QComboBox kinds: a bare dropdown button, or a form field with the text-field decoration.
enum class ComboKind { dropdownButton, formField };

void setButtonKind(QWidget *button, ButtonKind kind);
ButtonKind buttonKind(const QWidget *button);
void setIconButtonKind(QWidget *button, IconButtonKind kind);
IconButtonKind iconButtonKind(const QWidget *button);
void setMenuKind(QWidget *menu, MenuKind kind);
MenuKind menuKind(const QWidget *menu);
void setComboKind(QWidget *combo, ComboKind kind);
ComboKind comboKind(const QWidget *combo);
// A form-field combo whose form shows an error under it: drawn in the error colour like a text
// field in error. Repaints the combo.
void setComboError(QWidget *combo, bool error);
bool comboError(const QWidget *combo);
// A push button's own departures from its kind's look, which the style reads when it measures
// and paints the button. The border's colour is a role of the installed scheme, so it follows
// theme changes.
struct ButtonOverride
{
    int labelWeight = 0; // a QFont::Weight for the label; 0: the kind's
    int verticalPadding = -1; // above and below the label (the kind's height at least); < 0: none
    int horizontalPadding = -1; // before and after the label; < 0: the kind's
    std::optional<quillary::SchemeColor> border; // none: the kind's border colour
    qreal borderOpacity = 1;
    qreal elevation = 0; // resting elevation at least this; 0: the kind's
};
void setButtonOverride(QWidget *button, const ButtonOverride &override);
ButtonOverride buttonOverride(const QWidget *button);
// A menu entry's own text colour (invalid: the menu's); its own font is the action's font.
void setItemTextColor(QAction *action, const QColor &color);
QColor itemTextColor(const QAction *action);

} // namespace Material
