#pragma once

#include <QWidget>
#include <functional>

// The pop-up surfaces open over each window (drop-downs, sheets, drawers, dialogs, search
// views), in the order they opened. Esc closes the one opened last in the window that gets the
// key, whichever control of that window has the focus; a separate pop-up window that takes the
// key (a menu, a choice list) handles it itself. When a surface closes, by Esc or any other way,
// while the focus is inside it or nowhere, the focus returns to the control that opened it.
namespace EscapeStack {

// Registers `surface`, open now; `close` starts closing it. A surface pushed again moves to the
// top. It leaves the stack when it is hidden or destroyed.
void push(QWidget *surface, QWidget *opener, std::function<void()> close);
// The control to give the focus back to for a surface opened from `anchor`: the anchor when it
// takes the focus by Tab, else the control with the focus now, else the anchor.
QWidget *openerFor(QWidget *anchor);
// The surface opened last over `window` and not yet closing by Esc, or null.
QWidget *top(const QWidget *window);
// Closes the top surface of `window` as Esc does; false when there is none.
bool closeTop(const QWidget *window);

} // namespace EscapeStack
