/*
 * Shows the 404 page: a CentredPage filling the screen without margins, holding an
 * ErrorPageContent with the display-medium title style.
 */
#include "ui/screens/error_404/error_404_screen.h"

#include "core/app_routes.h"
#include "core/localization.h"
#include "ui/widgets/extra/centred_page.h"
#include "ui/widgets/extra/error_page_content.h"

#include <QVBoxLayout>

Error404Screen::Error404Screen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(Error404Route().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new CentredPage(this);
    // The texts come from a function rather than fixed strings. Each call looks up the four keys
    // through trKey in the current language.
    m_content = new ErrorPageContent(
        [] {
            return ErrorPageTexts {trKey("extraPages.error404.title"),
                                   trKey("extraPages.error404.subtitle"),
                                   trKey("extraPages.error404.description"),
                                   trKey("extraPages.error404.backToDashboard")};
        },
        quillary::TextStyleRole::displayMedium, page->content());
    page->addWidget(m_content, 0, {});
    layout->addWidget(page);
}
