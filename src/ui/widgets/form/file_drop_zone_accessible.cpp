#include "ui/widgets/form/file_drop_zone_accessible.h"

#include "ui/widgets/form/file_drop_zone.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class DropZoneAccessible : public QAccessibleWidget
{
public:
    explicit DropZoneAccessible(FileDropZone *zone)
        : QAccessibleWidget(zone, QAccessible::Button)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return zone()->chipTexts().join(QStringLiteral(", "));
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (zone()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (zone()->isEnabled())
                zone()->pickFiles();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    FileDropZone *zone() const { return static_cast<FileDropZone *>(widget()); }
};

QAccessibleInterface *dropZoneFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("FileDropZone"))
        return new DropZoneAccessible(static_cast<FileDropZone *>(object));
    return nullptr;
}

} // namespace

void FileDropZoneAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(dropZoneFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
