#include "search_bar_showcase.h"

#include "navigation_item.h"
#include "search_bar.h"
#include "search_view.h"
#include "themed_label.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString kHint = QStringLiteral("Search using SearchBar");
constexpr int kRows = 7;
} // namespace

SearchBarShowcase::SearchBarShowcase(QWidget *parent)
    : QWidget(parent)
    , m_bar(new SearchBar(kHint, this))
    , m_view(new SearchView(kHint, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new ThemedLabel(QStringLiteral("SearchBar"), quillary::TextStyleRole::titleMedium, this));
    layout->addWidget(m_bar);
    layout->addWidget(m_view);
    QStringList rows;
    for (int i = 0; i < kRows; ++i)
        rows.append(QStringLiteral("item %1").arg(i));
    m_view->setSuggestions(rows);
    m_view->hide();
    connect(m_bar, &SearchBar::activated, this, &SearchBarShowcase::openView);
    connect(m_view, &SearchView::suggestionChosen, this, &SearchBarShowcase::closeView);
    connect(m_view, &SearchView::closeRequested, this,
            [this] { closeView(m_view->lineEdit()->text()); });
}

void SearchBarShowcase::openView()
{
    if (m_view->isVisible())
        return;
    m_view->lineEdit()->setText(m_bar->lineEdit()->text());
    m_bar->hide();
    m_view->show();
    m_view->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void SearchBarShowcase::closeView(const QString &query)
{
    m_bar->lineEdit()->setText(query);
    m_view->hide();
    m_bar->show();
    m_bar->lineEdit()->setFocus(Qt::OtherFocusReason);
}
