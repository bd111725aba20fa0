/*
 * Stacks a SearchBar above a SearchView and shows only one of them at a time. Activating the bar
 * copies its text into the view and focuses the view. Choosing a suggestion, or asking to close,
 * copies the text back into the bar, hides the view and refocuses the bar.
 */
#include "ui/widgets/page/search_widget.h"

#include "ui/widgets/navigation/search_bar.h"
#include "ui/widgets/navigation/search_view.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString kHint = QStringLiteral("Search using SearchBar");
constexpr int kRows = 7;
} // namespace

SearchWidget::SearchWidget(QWidget *parent)
    : QWidget(parent)
    , m_bar(new SearchBar(kHint, this))
    , m_view(new SearchView(kHint, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(m_view);
    // The suggestions do not depend on the query.
    QStringList rows;
    for (int i = 0; i < kRows; ++i)
        rows.append(QStringLiteral("item %1").arg(i));
    m_view->setSuggestions(rows);
    // The widget starts with the bar showing; openView is the only step that reveals the view.
    m_view->hide();
    connect(m_bar, &SearchBar::activated, this, &SearchWidget::openView);
    connect(m_view, &SearchView::suggestionChosen, this, &SearchWidget::closeView);
    // Closing without choosing a row keeps whatever was typed in the view as the bar's query.
    connect(m_view, &SearchView::closeRequested, this,
            [this] { closeView(m_view->lineEdit()->text()); });
}

bool SearchWidget::voiceSearchOn() const
{
    return m_bar->isVoiceSearchOn();
}

void SearchWidget::openView()
{
    // A second activation while the view is open would overwrite the text being typed there with
    // the bar's older text.
    if (m_view->isVisible())
        return;
    m_view->lineEdit()->setText(m_bar->lineEdit()->text());
    m_bar->hide();
    m_view->show();
    m_view->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void SearchWidget::closeView(const QString &query)
{
    m_bar->lineEdit()->setText(query);
    m_view->hide();
    m_bar->show();
    m_bar->lineEdit()->setFocus(Qt::OtherFocusReason);
}
