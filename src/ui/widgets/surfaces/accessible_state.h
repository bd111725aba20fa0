#pragma once

#include <QAccessible>
#include <optional>

class QWidget;

// Accessibility of the surface widgets: the role a widget plays for assistive technology and its
// selected, expanded and checked states, kept on the widget and reported live. A widget that is
// a QAbstractButton also offers the press action.
namespace AccessibleState {

void setRole(QWidget *widget, QAccessible::Role role);
// Marks the widget selectable and reports whether it is selected.
void setSelected(QWidget *widget, bool selected);
// Marks the widget expandable and reports whether it is expanded.
void setExpanded(QWidget *widget, bool expanded);
// Marks the widget checkable and reports its check state.
void setCheckState(QWidget *widget, Qt::CheckState state);
// Asks assistive technology to announce the widget (a message that has just appeared): an
// alert event for it, which reads its role and name.
void announceShown(QWidget *widget);

} // namespace AccessibleState
