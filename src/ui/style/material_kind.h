#pragma once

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
// A menu entry's own text colour (invalid: the menu's); its own font is the action's font.
void setItemTextColor(QAction *action, const QColor &color);
QColor itemTextColor(const QAction *action);

} // namespace Material
