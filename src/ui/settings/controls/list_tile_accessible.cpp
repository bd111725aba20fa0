/*
 * Supplies the accessibility interface for ListTile through a factory that Qt consults for objects
 * it needs to describe. The interface reads the tile's live state on each query. Its role and
 * press action follow whether a tap action is set. Its name and description come from the first
 * visible label text in the title and subtitle slots, unless the widget was given an explicit
 * accessible name or description.
 */
#include "ui/settings/controls/list_tile_accessible.h"

#include "ui/settings/controls/list_tile.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The first text a slot shows: the slot's own label, else the first label inside it.
QString slotText(const QWidget *slot)
{
    // An empty slot gives an empty string, so a tile without a subtitle reports no description.
    if (!slot)
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(slot))
        return label->text();
    // Hidden or empty labels are skipped; the first remaining one in findChildren order supplies
    // the text.
    for (const QLabel *label : slot->findChildren<QLabel *>())
        if (!label->isHidden() && !label->text().isEmpty())
            return label->text();
    return {};
}

class ListTileAccessibleImpl : public QAccessibleWidget
{
public:
    explicit ListTileAccessibleImpl(ListTile *tile)
        : QAccessibleWidget(tile, QAccessible::Button)
    { }

    QAccessible::Role role() const override
    {
        // Checked on every query, so setting or clearing the tap action changes the reported role
        // without rebuilding the interface.
        return tile()->isTappable() ? QAccessible::Button : QAccessible::Grouping;
    }
    // The expanded state of a row that shows and hides what is under it.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        AccessibleState::addStates(widget(), s);
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // An explicit name or description on the widget takes over every text kind; the slot
        // lookup is only a fallback.
        if (!widget()->accessibleName().isEmpty() || !widget()->accessibleDescription().isEmpty())
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name)
            return slotText(tile()->title());
        if (t == QAccessible::Description)
            return slotText(tile()->subtitle());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (tile()->isTappable() && tile()->isEnabled())
            names.prepend(QAccessibleActionInterface::pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name == QAccessibleActionInterface::pressAction()) {
            // Checked again here, so a press requested after the row became inert or disabled does
            // nothing.
            if (tile()->isTappable() && tile()->isEnabled())
                tile()->tap();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == QAccessibleActionInterface::pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return {};
    }

private:
    ListTile *tile() const { return static_cast<ListTile *>(widget()); }
};

QAccessibleInterface *listTileFactory(const QString &className, QObject *object)
{
    // Other class names return null, so Qt goes on to other factories or its defaults.
    if (className == QLatin1String("ListTile"))
        return new ListTileAccessibleImpl(static_cast<ListTile *>(object));
    return nullptr;
}

} // namespace

void ListTileAccessible::install()
{
    // A function-local static runs its initializer once, so repeated install calls register the
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(listTileFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
