#pragma once

#include <QStringList>

class QWidget;
class SkillCard;

// The sections of the portfolio page, built for a narrow or a wide window (800 and more). Texts
// come from the page's translation keys at the time of building.
namespace PortfolioSections {

QWidget *hero(bool wide);
QWidget *stats(bool wide);
QWidget *services();
QWidget *works(bool wide);
QWidget *resume(bool wide);
QWidget *skills(bool wide);
QWidget *stories(bool wide);
// "Trusted by": our own neutral client marks in place of client names.
QWidget *trusted();
QWidget *contact(bool wide);
QWidget *footer(bool wide);

// The skills and their fractions, in their order on the page.
QStringList skillKeys();
QList<qreal> skillFractions();

} // namespace PortfolioSections
