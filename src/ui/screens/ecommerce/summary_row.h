#pragma once

#include "ui/widgets/page/status_pill.h"

class QVBoxLayout;

// The summary at the top of the visitor cards: the big figure with a pill (an arrow and a change)
// beside it, and a coloured comparison line below.
namespace SummaryRow {
void add(QVBoxLayout *body, const QString &figure, const QString &arrowIcon, const QString &change,
         StatusPill::ColorFn pillColor, const QString &comparison,
         StatusPill::ColorFn comparisonColor);
}
