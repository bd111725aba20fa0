/*
 * Stacks a titleMedium label over a SearchWidget with no margins; the header's accessors forward
 * to that widget, created in the initialiser list.
 */
#include "ui/widgets/navigation/search_bar_showcase.h"

#include "ui/widgets/material/themed_label.h"

#include <QVBoxLayout>

SearchBarShowcase::SearchBarShowcase(QWidget *parent)
    : QWidget(parent)
    , m_search(new SearchWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new ThemedLabel(QStringLiteral("SearchBar"), quillary::TextStyleRole::titleMedium, this));
    layout->addWidget(m_search);
}
