/*
 * Builds a static maintenance notice on a centred page: a picture, the brand name in the primary
 * colour, a bold title, two lines of explanation and a button back to the dashboard. It holds no
 * state beyond its widgets.
 */
#include "ui/screens/maintenance/maintenance_screen.h"

#include "core/app_routes.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/extra/back_to_dashboard_button.h"
#include "ui/widgets/extra/centred_label.h"
#include "ui/widgets/extra/centred_page.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"

#include <QVBoxLayout>

using quillary::TextStyleRole;

MaintenanceScreen::MaintenanceScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(MaintenanceRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    // Zero margins let the centred page fill the whole screen.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new CentredPage(this);
    QWidget *content = page->content();
    page->addWidget(new AssetPicture(QStringLiteral("pages/maintenance"), 300, content), 0, {});
    auto *brand = centredLabel(QStringLiteral("Quillary"), TextStyleRole::displaySmall, content);
    // Bold is set on top of the weight that the text style role gives.
    brand->setWeight(QFont::Bold);
    // The colour is given as a function of the theme that reads its primary scheme colour, not as
    // one fixed colour.
    brand->setColor([](const quillary::ThemeData &theme) {
        return PaintUtil::scheme(theme, quillary::SchemeColor::primary);
    });
    page->addWidget(brand, 32);
    auto *title = centredLabel(QStringLiteral("Site is Under Maintenance"),
                               TextStyleRole::headlineSmall, content);
    // The title is made bold the same way as the brand, after it is created.
    title->setWeight(QFont::Bold);
    page->addWidget(title, 24, {});
    page->addWidget(centredLabel(QStringLiteral("Please check back in sometime."),
                                 TextStyleRole::titleMedium, content),
                    8, {});
    page->addWidget(
        centredLabel(QStringLiteral("Our website is under construction, we are working very "
                                    "hard to give you the best experience with this one."),
                     TextStyleRole::bodyLarge, content),
        0, {});
    page->addWidget(new BackToDashboardButton(QStringLiteral("Back to Dashboard"), content), 16);
    layout->addWidget(page);
}
