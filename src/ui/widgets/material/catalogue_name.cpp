/*
 * Stores a translation key and its arguments as dynamic properties on a widget and turns them into
 * the accessible name or description right away. Each widget is connected once to Localization's
 * localeChanged, so apply reruns on each language change. Name arguments come either as literal
 * strings or as keys that apply translates again and appends after the literals.
 */
#include "ui/widgets/material/catalogue_name.h"

#include "core/localization.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kNameKey[] = "_q_catalogueNameKey";
constexpr char kNameArgs[] = "_q_catalogueNameArgs";
constexpr char kDescriptionKey[] = "_q_catalogueDescriptionKey";
constexpr char kDescriptionArgs[] = "_q_catalogueDescriptionArgs";
constexpr char kNameArgKeys[] = "_q_catalogueNameArgKeys";
// Marks a widget already connected, so naming it again does not add a second connection.
constexpr char kFollowing[] = "_q_catalogueFollowing";

void apply(QWidget *widget)
{
    const QString nameKey = widget->property(kNameKey).toString();
    if (!nameKey.isEmpty()) {
        QStringList args = widget->property(kNameArgs).toStringList();
        // Key arguments are translated on every apply, so they follow the language too.
        for (const QString &argumentKey : widget->property(kNameArgKeys).toStringList())
            args << trKey(argumentKey);
        widget->setAccessibleName(trKey(nameKey, args));
    }
    const QString descriptionKey = widget->property(kDescriptionKey).toString();
    if (!descriptionKey.isEmpty())
        widget->setAccessibleDescription(
            trKey(descriptionKey, widget->property(kDescriptionArgs).toStringList()));
}

void follow(QWidget *widget)
{
    if (widget->property(kFollowing).toBool())
        return;
    widget->setProperty(kFollowing, true);
    // The widget is the connection's context, so the connection ends when the widget is destroyed.
    QObject::connect(&Localization::instance(), &Localization::localeChanged, widget,
                     [widget] { apply(widget); });
}

void set(QWidget *widget, const char *keyProperty, const char *argsProperty, const QString &key,
         const QStringList &args)
{
    widget->setProperty(keyProperty, key);
    widget->setProperty(argsProperty, args);
    apply(widget);
    follow(widget);
}
} // namespace

namespace CatalogueName {

void setName(QWidget *widget, const QString &key, const QStringList &args)
{
    // Clears key arguments left by an earlier setNameWithKeys, so they are not appended to the new
    // name.
    widget->setProperty(kNameArgKeys, QVariant());
    set(widget, kNameKey, kNameArgs, key, args);
}

void setNameWithKeys(QWidget *widget, const QString &key, const QStringList &argumentKeys)
{
    // No literal arguments, so only the translated keys fill the name.
    widget->setProperty(kNameArgKeys, argumentKeys);
    set(widget, kNameKey, kNameArgs, key, {});
}

void setDescription(QWidget *widget, const QString &key, const QStringList &args)
{
    set(widget, kDescriptionKey, kDescriptionArgs, key, args);
}

} // namespace CatalogueName
