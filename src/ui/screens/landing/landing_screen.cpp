/*
 * Assembles the landing page: an app bar above a SectionScrollArea that holds every section in
 * page order, five of them added under the anchor names. The app bar's anchorChosen drives
 * scrollToAnchor, and its menuRequested opens a drawer built here with one text button per anchor
 * plus a sign-in button. The one anchor list feeds both the app bar and the drawer, and the
 * indexes used when adding sections must stay in step with its order.
 */
#include "ui/screens/landing/landing_screen.h"

#include "core/app_routes.h"
#include "ui/screens/landing/landing_app_bar.h"
#include "ui/screens/landing/landing_articles.h"
#include "ui/screens/landing/landing_call_to_action.h"
#include "ui/screens/landing/landing_capabilities.h"
#include "ui/screens/landing/landing_contact.h"
#include "ui/screens/landing/landing_feature.h"
#include "ui/screens/landing/landing_footer.h"
#include "ui/screens/landing/landing_hero.h"
#include "ui/screens/landing/landing_pricing.h"
#include "ui/screens/landing/landing_testimonials.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/navigation/drawer.h"
#include "ui/widgets/single_page/section_scroll_area.h"

#include <QPushButton>
#include <QVBoxLayout>

QStringList LandingScreen::anchors()
{
    // Order matters: the constructor indexes this list 0 to 4 to tag the hero, capabilities,
    // pricing, articles and contact sections.
    return {QStringLiteral("Home"), QStringLiteral("Services"), QStringLiteral("Plans"),
            QStringLiteral("Blog"), QStringLiteral("Contact")};
}

LandingScreen::LandingScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(LandingRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QStringList names = anchors();
    m_appBar = new LandingAppBar(names, this);
    layout->addWidget(m_appBar);
    m_sections = new SectionScrollArea(this);
    layout->addWidget(m_sections, 1);

    m_sections->addSection(new LandingHero, names[0]);
    m_sections->addSection(new LandingCapabilities, names[1]);
    const QList<LandingFeature::Content> features = LandingFeature::features();
    const LandingSection::Background bright
        = LandingSection::scheme(quillary::SchemeColor::surfaceBright);
    const LandingSection::Background dim
        = LandingSection::scheme(quillary::SchemeColor::surfaceDim);
    // Feature bands get no anchor. Only the second one (index 1) gets the dim background and the
    // picture second, so three features alternate bright, dim, bright.
    for (int i = 0; i < features.size(); ++i)
        m_sections->addSection(new LandingFeature(features[i], i == 1 ? dim : bright, i == 1));
    m_sections->addSection(new LandingPricing, names[2]);
    m_sections->addSection(new LandingCallToAction);
    m_sections->addSection(new LandingTestimonials);
    m_sections->addSection(new LandingArticles, names[3]);
    m_sections->addSection(new LandingContact, names[4]);
    m_sections->addSection(new LandingFooter);
    // The anchor name chosen in the app bar passes straight to the scroll area, which was given
    // each anchor along with its section above.
    connect(m_appBar, &LandingAppBar::anchorChosen, m_sections, &SectionScrollArea::scrollToAnchor);
    connect(m_appBar, &LandingAppBar::menuRequested, this, &LandingScreen::openDrawer);

    // The drawer's entries have no actions; only its look follows the sections.
    m_drawer = new Drawer;
    m_drawer->contentLayout()->setContentsMargins(16, 16, 16, 16);
    for (const QString &name : names) {
        auto *entry = new QPushButton(name, m_drawer->content());
        Material::setButtonKind(entry, Material::ButtonKind::text);
        // Every entry shares one object name, so they can be found or styled as a group.
        entry->setObjectName(QStringLiteral("drawerEntry"));
        m_drawer->contentLayout()->addWidget(entry);
    }
    auto *signIn = new QPushButton(QStringLiteral("SignIn"), m_drawer->content());
    Material::setButtonKind(signIn, Material::ButtonKind::elevated);
    m_drawer->contentLayout()->addWidget(signIn);
    m_drawer->contentLayout()->addStretch(1);
    // The drawer is parented to the screen only after it has been filled, then hidden until
    // openDrawer shows it.
    m_drawer->setParent(this);
    m_drawer->hide();
}

void LandingScreen::openDrawer()
{
    // Passes the screen as the area the drawer opens over.
    m_drawer->openOver(this);
}
