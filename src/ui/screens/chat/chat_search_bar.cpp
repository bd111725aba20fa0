/*
 * Wraps the shared search widget in the chat's padding. It keeps the hint, the accessible names
 * and the voice tooltip translated, and applies them again each time the locale changes.
 */
#include "ui/screens/chat/chat_search_bar.h"

#include "core/localization.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/search_bar.h"
#include "ui/widgets/navigation/search_view.h"
#include "ui/widgets/page/search_widget.h"

#include <QLineEdit>
#include <QVBoxLayout>

ChatSearchBar::ChatSearchBar(QWidget *parent)
    : QWidget(parent)
    , m_search(new SearchWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    // The bar keeps room for its shadow around it: the padding is measured to the bar itself.
    const int margin = kPadding - SearchBar::kShadowRoom;
    // The visible edge of the bar ends up kPadding (16) from this widget's edge, because the
    // shadow room is already inside the search bar.
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_search);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ChatSearchBar::retranslate);
    // Called once directly so the texts are set before any locale change arrives.
    retranslate();
}

void ChatSearchBar::retranslate()
{
    const QString hint = trKey("chat.search");
    // The collapsed bar and the expanded view each have their own line edit, so both get the same
    // hint as placeholder and as accessible name.
    for (QLineEdit *edit :
         {m_search->searchBar()->lineEdit(), m_search->searchView()->lineEdit()}) {
        edit->setPlaceholderText(hint);
        edit->setAccessibleName(hint);
    }
    const QString voice = trKey("chat.voiceSearch");
    m_search->searchBar()->voiceButton()->setToolTip(voice);
    m_search->searchBar()->voiceButton()->setAccessibleName(voice);
}
