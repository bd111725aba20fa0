/*
 * Gives every TaskCard an accessible interface as a selectable list item whose actions are the
 * board moves it currently allows. The kMoves table ties each CardStep to the action name
 * assistive technology uses and to a localization key for its shown text. moveNamed maps names
 * back to steps. install registers the factory once, and the factory answers only for the TaskCard
 * class name.
 */
#include "ui/screens/project/task_card_accessible.h"

#include "core/localization.h"
#include "ui/screens/project/task_card.h"

#include <QAccessibleWidget>

namespace {

struct MoveAction
{
    CardStep step;
    const char *name; // the action's name for assistive technology
    const char *key; // its text in the interface language
};

constexpr MoveAction kMoves[] = {
    {CardStep::previousColumn, "Move to previous column", "project.movePrevious"},
    {CardStep::nextColumn, "Move to next column", "project.moveNext"},
    {CardStep::up, "Move up", "project.moveUp"},
    {CardStep::down, "Move down", "project.moveDown"},
};

// A linear search over the table. An unknown name returns null, which each override below treats
// as a request for the base behaviour.
const MoveAction *moveNamed(const QString &name)
{
    for (const MoveAction &move : kMoves)
        if (name == QLatin1String(move.name))
            return &move;
    return nullptr;
}

class TaskCardAccessibleImpl : public QAccessibleWidget
{
public:
    explicit TaskCardAccessibleImpl(TaskCard *card)
        : QAccessibleWidget(card, QAccessible::ListItem)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Selection follows keyboard focus, so the focused card reads as the selected list item.
        s.selectable = true;
        s.selected = card()->hasFocus();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // Move actions are listed in table order, and only while the card is enabled and the board
        // allows that step. They come before the base widget's actions.
        for (const MoveAction &move : kMoves)
            if (card()->isEnabled() && card()->possibleMoves().contains(move.step))
                names << QString::fromLatin1(move.name);
        return names + QAccessibleWidget::actionNames();
    }
    QString localizedActionName(const QString &name) const override
    {
        if (const MoveAction *move = moveNamed(name))
            return trKey(move->key);
        return QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return localizedActionName(name);
    }
    void doAction(const QString &name) override
    {
        const MoveAction *move = moveNamed(name);
        if (!move)
            return QAccessibleWidget::doAction(name);
        // The same check runs again when the action is performed, so a name for a move that is no
        // longer allowed does nothing.
        if (card()->isEnabled() && card()->possibleMoves().contains(move->step))
            card()->requestMove(move->step);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (const MoveAction *move = moveNamed(name))
            return {TaskCard::shortcutText(move->step, card()->layoutDirection())};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The cast holds because the factory creates this interface only for a TaskCard.
    TaskCard *card() const { return static_cast<TaskCard *>(widget()); }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // For any other class the factory returns null, leaving the object to other factories or Qt's
    // defaults.
    if (className == QLatin1String("TaskCard") && object && object->isWidgetType())
        return new TaskCardAccessibleImpl(static_cast<TaskCard *>(object));
    return nullptr;
}

} // namespace

void TaskCardAccessible::install()
{
    // A function-local static runs its initializer once, so repeated calls from every card
    // register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}
