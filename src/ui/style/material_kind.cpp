/*
 * Records which Material component a Qt widget stands for by storing dynamic Qt properties on the
 * widget or action, so the style can read them back whenever it paints or measures. Setters write
 * a property and then ask for a relayout and repaint. Getters read the property back and fall back
 * to a default when it was never set. The button override is spread over six separate properties,
 * and the label-weight property marks whether an override was set at all.
 */
#include "ui/style/material_kind.h"

#include <QAction>
#include <QColor>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

namespace {
const char *const kButtonKind = "materialButtonKind";
const char *const kIconButtonKind = "materialIconButtonKind";
const char *const kMenuKind = "materialMenuKind";
const char *const kComboKind = "materialComboKind";
const char *const kComboError = "materialComboError";
const char *const kItemTextColor = "materialItemTextColor";
const char *const kLabelWeight = "materialLabelWeight";
const char *const kVerticalPadding = "materialVerticalPadding";
const char *const kHorizontalPadding = "materialHorizontalPadding";
const char *const kBorderRole = "materialBorderRole";
const char *const kBorderOpacity = "materialBorderOpacity";
const char *const kElevation = "materialElevation";

// Returns early when the value is unchanged, so repeated calls cause no relayout. updateGeometry
// is needed because a kind can change the size hint, and update is needed because it changes the
// look.
void setKind(QWidget *w, const char *property, int kind)
{
    if (!w || w->property(property) == QVariant(kind))
        return;
    w->setProperty(property, kind);
    w->updateGeometry();
    w->update();
}

// An unset property reads as an invalid QVariant, so the fallback applies. A null widget also gets
// the fallback.
int kindOf(const QWidget *w, const char *property, int fallback)
{
    const QVariant v = w ? w->property(property) : QVariant();
    return v.isValid() ? v.toInt() : fallback;
}
} // namespace

namespace Material {

void setButtonKind(QWidget *button, ButtonKind kind)
{
    setKind(button, kButtonKind, int(kind));
}

ButtonKind buttonKind(const QWidget *button)
{
    // The default depends on the direct parent: a button inside a QDialogButtonBox defaults to
    // text, and any other button to elevated. An explicit kind overrides both.
    const bool inBox = button && qobject_cast<const QDialogButtonBox *>(button->parentWidget());
    return ButtonKind(
        kindOf(button, kButtonKind, int(inBox ? ButtonKind::text : ButtonKind::elevated)));
}

void setIconButtonKind(QWidget *button, IconButtonKind kind)
{
    setKind(button, kIconButtonKind, int(kind));
}

IconButtonKind iconButtonKind(const QWidget *button)
{
    return IconButtonKind(kindOf(button, kIconButtonKind, int(IconButtonKind::standard)));
}

void setMenuKind(QWidget *menu, MenuKind kind)
{
    setKind(menu, kMenuKind, int(kind));
}

MenuKind menuKind(const QWidget *menu)
{
    // Menus of a menu bar (and their sub-menus) are menus.
    for (const QWidget *w = menu; w; w = w->parentWidget()) {
        // Each step first checks for a menu bar, then for an explicit kind, so a sub-menu takes
        // the kind of the nearest menu that has one. The first ancestor that is not a QMenu is
        // still checked, but the walk stops there.
        if (qobject_cast<const QMenuBar *>(w))
            return MenuKind::menu;
        const QVariant v = w->property(kMenuKind);
        if (v.isValid())
            return MenuKind(v.toInt());
        if (!w->inherits("QMenu"))
            break;
    }
    // Reached when no explicit kind and no menu bar was found on the walk.
    return MenuKind::popup;
}

void setComboKind(QWidget *combo, ComboKind kind)
{
    setKind(combo, kComboKind, int(kind));
}

ComboKind comboKind(const QWidget *combo)
{
    return ComboKind(kindOf(combo, kComboKind, int(ComboKind::dropdownButton)));
}

void setComboError(QWidget *combo, bool error)
{
    // The comparison is done as a bool, and an unset property reads as false, so clearing the
    // error on a fresh combo writes nothing.
    if (!combo || combo->property(kComboError).toBool() == error)
        return;
    combo->setProperty(kComboError, error);
    combo->update();
}

bool comboError(const QWidget *combo)
{
    return combo && combo->property(kComboError).toBool();
}

void setButtonOverride(QWidget *button, const ButtonOverride &override)
{
    if (!button)
        return;
    // Every field is written, defaults included, so a later call fully replaces an earlier
    // override.
    button->setProperty(kLabelWeight, override.labelWeight);
    button->setProperty(kVerticalPadding, override.verticalPadding);
    button->setProperty(kHorizontalPadding, override.horizontalPadding);
    // An empty QVariant clears the border property, so buttonOverride leaves the border as
    // nullopt.
    button->setProperty(kBorderRole,
                        override.border ? QVariant(int(*override.border)) : QVariant());
    button->setProperty(kBorderOpacity, override.borderOpacity);
    button->setProperty(kElevation, override.elevation);
    button->updateGeometry();
    button->update();
}

ButtonOverride buttonOverride(const QWidget *button)
{
    ButtonOverride out;
    // setButtonOverride always writes the label weight, so when it is absent no override exists
    // and every field keeps its default.
    if (!button || !button->property(kLabelWeight).isValid())
        return out;
    out.labelWeight = button->property(kLabelWeight).toInt();
    out.verticalPadding = button->property(kVerticalPadding).toInt();
    out.horizontalPadding = button->property(kHorizontalPadding).toInt();
    const QVariant role = button->property(kBorderRole);
    if (role.isValid())
        out.border = quillary::SchemeColor(role.toInt());
    out.borderOpacity = button->property(kBorderOpacity).toReal();
    out.elevation = button->property(kElevation).toReal();
    return out;
}

void setItemTextColor(QAction *action, const QColor &color)
{
    if (action)
        action->setProperty(kItemTextColor, color);
}

QColor itemTextColor(const QAction *action)
{
    // An unset property converts to an invalid QColor, which means the menu's own text colour is
    // used.
    return action ? action->property(kItemTextColor).value<QColor>() : QColor();
}

} // namespace Material
