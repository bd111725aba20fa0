/*
 * Builds a summary into the given vertical layout: a row holding the headline figure and a pill
 * with an arrow icon and the change, then a comparison line whose colour comes from a theme
 * function.
 */
#include "ui/screens/ecommerce/summary_row.h"

#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SummaryRow {

void add(QVBoxLayout *body, const QString &figure, const QString &arrowIcon, const QString &change,
         StatusPill::ColorFn pillColor, const QString &comparison,
         StatusPill::ColorFn comparisonColor)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new ThemedLabel(figure, quillary::TextStyleRole::headlineMedium));
    auto *pill = new StatusPill(change, std::move(pillColor), 0.1);
    pill->setIcon(arrowIcon);
    row->addWidget(pill, 0, Qt::AlignVCenter);
    // The stretch keeps the figure and pill packed at the start of the row however wide it is.
    row->addStretch(1);
    body->addLayout(row);
    auto *line = new ThemedLabel(comparison, quillary::TextStyleRole::bodyMedium);
    line->setColor(std::move(comparisonColor));
    body->addWidget(line);
}

} // namespace SummaryRow
