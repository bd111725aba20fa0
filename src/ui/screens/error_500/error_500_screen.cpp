/*
 * Shows the 500 page the same way as the 404 screen, but with the smaller display-small title
 * style.
 */
#include "ui/screens/error_500/error_500_screen.h"

#include "core/app_routes.h"
#include "ui/widgets/extra/centred_page.h"
#include "ui/widgets/extra/error_page_content.h"

#include <QVBoxLayout>

Error500Screen::Error500Screen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(Error500Route().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new CentredPage(this);
    // Unlike the 404 page, the function returns fixed English strings, so these texts stay the
    // same in every interface language.
    m_content = new ErrorPageContent(
        [] {
            return ErrorPageTexts {QStringLiteral("500"), QStringLiteral("Internal Server Error"),
                                   QStringLiteral("Lorem ipsum is simply dummy text of the "
                                                  "printing and typesetting industry."),
                                   QStringLiteral("Back to Dashboard")};
        },
        quillary::TextStyleRole::displaySmall, page->content());
    page->addWidget(m_content, 0, {});
    layout->addWidget(page);
}
