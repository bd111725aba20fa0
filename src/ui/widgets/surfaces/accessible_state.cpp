/*
 * Keeps a widget's accessible role and its selected, expanded and check states as dynamic
 * properties, and reports them through SurfaceAccessible, a QAccessibleWidget that a factory
 * builds for any widget that has the role property. setRole must come first: it installs the
 * factory once per process and sets the property the factory looks for. The state setters store a
 * value and, when it differs from a stored earlier value, send a state-change event. The interface
 * reads each property live, so later changes show. Parts marked as presented by their parent are
 * left out of the parent's children.
 */
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace {

// Property names shared by the setters and the interface; a property that is present is what marks
// a widget selectable, expandable or checkable.
constexpr char kRole[] = "_q_surfaceRole";
constexpr char kSelected[] = "_q_surfaceSelected";
constexpr char kExpanded[] = "_q_surfaceExpanded";
constexpr char kChecked[] = "_q_surfaceChecked";
constexpr char kPresented[] = "_q_surfacePresentedByParent";

class SurfaceAccessible : public QAccessibleWidget
{
public:
    // The factory builds this only for widgets that have the role property, so the int read here
    // is a role that was set.
    explicit SurfaceAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Role(widget->property(kRole).toInt()))
    { }

    // Read live: a widget may take another role after its interface was made (a list tile
    // given a check box becomes one).
    QAccessible::Role role() const override
    {
        return QAccessible::Role(widget()->property(kRole).toInt());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        AccessibleState::addStates(widget(), s);
        return s;
    }

    // The children, less the parts this widget presents itself.
    int childCount() const override { return shownChildren().size(); }
    // An index outside the shown children gives null rather than a hidden child.
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Gives -1 for a child that is hidden here or not a child at all.
        return shownChildren().indexOf(const_cast<QAccessibleInterface *>(child));
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        // When the base gives no name, a button falls back to its visible text.
        if (t == QAccessible::Name && value.isEmpty())
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                value = button->text();
        return value;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton *>(widget()) && widget()->isEnabled()) {
            // Toggle is offered only once setCheckState has stored a state; press goes first in
            // the list.
            if (widget()->property(kChecked).isValid())
                names.prepend(toggleAction());
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override
    {
        auto *button = qobject_cast<QAbstractButton *>(widget());
        // Both actions click the button, which also toggles a checkable one; disabled buttons and
        // other names go to the base.
        if (button && (name == pressAction() || name == toggleAction()) && button->isEnabled()) {
            button->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> shown;
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            // A child with no object is kept; one whose object has the presented property set to
            // true is dropped.
            if (child && !(child->object() && child->object()->property(kPresented).toBool()))
                shown << child;
        }
        return shown;
    }
};

// Returns null for other objects, so another factory or Qt's default interface serves them.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(kRole).isValid())
        return new SurfaceAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void installFactory()
{
    // The static local runs the lambda only once, so repeated setRole calls install the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}

void announce(QWidget *widget, QAccessible::State changed)
{
    // With no listener, no event is built.
    if (!QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(widget, changed);
    AccessibleState::send(&event);
}

} // namespace

namespace AccessibleState {

void send(QAccessibleEvent *event)
{
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
}

void setRole(QWidget *widget, QAccessible::Role role)
{
    installFactory();
    widget->setProperty(kRole, int(role));
}

void setSelected(QWidget *widget, bool selected)
{
    const QVariant old = widget->property(kSelected);
    widget->setProperty(kSelected, selected);
    // The first call only stores the value; with no earlier property, nothing is announced.
    if (old.isValid() && old.toBool() != selected) {
        QAccessible::State s;
        s.selected = true;
        announce(widget, s);
    }
}

void setExpanded(QWidget *widget, bool expanded)
{
    const QVariant old = widget->property(kExpanded);
    widget->setProperty(kExpanded, expanded);
    if (old.isValid() && old.toBool() != expanded) {
        QAccessible::State s;
        s.expanded = true;
        // Both flags are marked as changed, because expanding clears collapsed and the reverse.
        s.collapsed = true;
        announce(widget, s);
    }
}

void setCheckState(QWidget *widget, Qt::CheckState state)
{
    const QVariant old = widget->property(kChecked);
    widget->setProperty(kChecked, int(state));
    // The stored int is compared, so a change between partly checked and checked is announced as
    // well.
    if (old.isValid() && old.toInt() != int(state)) {
        QAccessible::State s;
        s.checked = true;
        announce(widget, s);
    }
}

void addStates(const QWidget *widget, QAccessible::State &s)
{
    const QVariant selected = widget->property(kSelected);
    if (selected.isValid()) {
        s.selectable = true;
        s.selected = selected.toBool();
    }
    const QVariant expanded = widget->property(kExpanded);
    if (expanded.isValid()) {
        s.expandable = true;
        s.expanded = expanded.toBool();
        // Collapsed is always the opposite of expanded for an expandable widget.
        s.collapsed = !s.expanded;
    }
    const QVariant checked = widget->property(kChecked);
    if (checked.isValid()) {
        s.checkable = true;
        s.checked = checked.toInt() == Qt::Checked;
        // Unchecked leaves both checked and mixed false.
        s.checkStateMixed = checked.toInt() == Qt::PartiallyChecked;
    }
}

void setPresentedByParent(QWidget *part)
{
    part->setProperty(kPresented, true);
}

void announceShown(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    // An Alert event names the widget itself, so the reader speaks its role and name.
    QAccessibleEvent event(widget, QAccessible::Alert);
    send(&event);
}

} // namespace AccessibleState
