#pragma once

#include <QAccessible>
#include <optional>

class QAccessibleEvent;
class QWidget;

// Accessibility of the surface widgets: the role a widget plays for assistive technology and its
// selected, expanded and checked states, kept on the widget and reported live. A widget that is
// a QAbstractButton also offers the press action (and the toggle action while checkable).
// The one way the application tells assistive technology that something changed: send().
namespace AccessibleState {

// Sends `event` to assistive technology while one listens (the platform's accessibility is on);
// without a listener nothing is built or sent.
void send(QAccessibleEvent *event);

void setRole(QWidget *widget, QAccessible::Role role);
// Marks the widget selectable and reports whether it is selected.
void setSelected(QWidget *widget, bool selected);
// Marks the widget expandable and reports whether it is expanded.
void setExpanded(QWidget *widget, bool expanded);
// Marks the widget checkable and reports its check state.
void setCheckState(QWidget *widget, Qt::CheckState state);
// Adds the selected, expanded and checked states kept on `widget` by the setters above to
// `state`: for widgets whose accessible interface is their own.
void addStates(const QWidget *widget, QAccessible::State &state);
// Leaves `part` out of the accessible children of its parent, whose role is set here: the
// parent presents what the part shows (a list tile that is itself the check box it shows).
void setPresentedByParent(QWidget *part);
// Asks assistive technology to announce the widget (a message that has just appeared): an
// alert event for it, which reads its role and name.
void announceShown(QWidget *widget);

} // namespace AccessibleState
