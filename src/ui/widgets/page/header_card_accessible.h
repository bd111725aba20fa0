#pragma once

#include <QString>

class QWidget;

// What assistive technology sees of a HeaderCard: a grouping named by its title, the title
// itself a heading (when the title is a text label of the kit, as setTitle makes; a title made of
// other widgets, such as a row of buttons, stays what it is and leaves the card unnamed).
namespace HeaderCardAccessible {
// Registers the interfaces (once).
void install();
// Marks `title` as the heading of its card.
void markTitle(QWidget *title);
// The text of the card's title (empty without a text title).
QString titleText(const QWidget *title);
} // namespace HeaderCardAccessible
