#include "ui/widgets/surfaces/accessible_state.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace {

constexpr char kRole[] = "_q_surfaceRole";
constexpr char kSelected[] = "_q_surfaceSelected";
constexpr char kExpanded[] = "_q_surfaceExpanded";
constexpr char kChecked[] = "_q_surfaceChecked";

class SurfaceAccessible : public QAccessibleWidget
{
public:
    explicit SurfaceAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Role(widget->property(kRole).toInt()))
    { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant selected = widget()->property(kSelected);
        if (selected.isValid()) {
            s.selectable = true;
            s.selected = selected.toBool();
        }
        const QVariant expanded = widget()->property(kExpanded);
        if (expanded.isValid()) {
            s.expandable = true;
            s.expanded = expanded.toBool();
            s.collapsed = !s.expanded;
        }
        const QVariant checked = widget()->property(kChecked);
        if (checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toInt() == Qt::Checked;
            s.checkStateMixed = checked.toInt() == Qt::PartiallyChecked;
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty())
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                value = button->text();
        return value;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton *>(widget()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        auto *button = qobject_cast<QAbstractButton *>(widget());
        if (button && name == pressAction() && button->isEnabled()) {
            button->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(kRole).isValid())
        return new SurfaceAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}

void announce(QWidget *widget, QAccessible::State changed)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace AccessibleState {

void setRole(QWidget *widget, QAccessible::Role role)
{
    installFactory();
    widget->setProperty(kRole, int(role));
}

void setSelected(QWidget *widget, bool selected)
{
    const QVariant old = widget->property(kSelected);
    widget->setProperty(kSelected, selected);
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
        s.collapsed = true;
        announce(widget, s);
    }
}

void setCheckState(QWidget *widget, Qt::CheckState state)
{
    const QVariant old = widget->property(kChecked);
    widget->setProperty(kChecked, int(state));
    if (old.isValid() && old.toInt() != int(state)) {
        QAccessible::State s;
        s.checked = true;
        announce(widget, s);
    }
}

void announceShown(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace AccessibleState
