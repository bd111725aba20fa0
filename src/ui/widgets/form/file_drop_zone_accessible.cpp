/*
 * Gives `FileDropZone` an accessible button whose press opens the file picker. Its description
 * falls back to the names of the chosen files.
 */
#include "ui/widgets/form/file_drop_zone_accessible.h"

#include "ui/widgets/form/file_drop_zone.h"
#include "ui/widgets/material/pressable_widget_accessible.h"

#include <QAccessible>

namespace {

class DropZoneAccessible : public PressableWidgetAccessible
{
public:
    explicit DropZoneAccessible(FileDropZone *zone)
        : PressableWidgetAccessible(zone, QAccessible::Button, [zone] { zone->pickFiles(); },
                                    {QStringLiteral("Space"), QStringLiteral("Return")})
    { }

    QString text(QAccessible::Text t) const override
    {
        // An explicit description wins; otherwise two files read "a.txt, b.png".
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return zone()->chipTexts().join(QStringLiteral(", "));
        return PressableWidgetAccessible::text(t);
    }

private:
    FileDropZone *zone() const { return static_cast<FileDropZone *>(widget()); }
};

QAccessibleInterface *dropZoneFactory(const QString &className, QObject *object)
{
    // The match is on the exact class name, so subclasses get the default interface.
    if (className == QLatin1String("FileDropZone"))
        return new DropZoneAccessible(static_cast<FileDropZone *>(object));
    return nullptr;
}

} // namespace

void FileDropZoneAccessible::install()
{
    // A function-local static runs the registration at most once, however many zones are built.
    static const bool installed = [] {
        QAccessible::installFactory(dropZoneFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
