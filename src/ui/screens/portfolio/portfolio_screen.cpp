/*
 * Assembles the portfolio page: a zero-margin column with the app bar on top and a section scroll
 * area below it, plus a drawer kept as a hidden child laid over the page. Bar links and drawer
 * entries both turn an index into a name from anchors(), so kNavKeys and anchors() must keep the
 * same six entries in the same order. The constructor creates the drawer and sets m_wide before
 * the first refreshTexts() and rebuild(), because both of them use the drawer. After that, a width
 * crossing 800, a locale change or a theme change swaps in a freshly built scroll area.
 */
#include "ui/screens/portfolio/portfolio_screen.h"

#include "core/app_routes.h"
#include "core/localization.h"
#include "ui/screens/portfolio/portfolio_app_bar.h"
#include "ui/screens/portfolio/portfolio_sections.h"
#include "ui/screens/portfolio/portfolio_style.h"
#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/navigation/drawer.h"
#include "ui/widgets/responsive/window_size_watcher.h"
#include "ui/widgets/single_page/section_scroll_area.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {
// Translation keys for the six link and drawer texts. Index i here names the section at
// anchors()[i].
const char *const kNavKeys[]
    = {"navHome", "navServices", "navWorks", "navResume", "navSkills", "navContact"};
}

QStringList PortfolioScreen::anchors()
{
    // Section names passed to addSection() in rebuild() and to scrollToAnchor(). Their order
    // matches kNavKeys.
    return {QStringLiteral("Home"),   QStringLiteral("Services"), QStringLiteral("Works"),
            QStringLiteral("Resume"), QStringLiteral("Skills"),   QStringLiteral("Contact")};
}

PortfolioScreen::PortfolioScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(PortfolioRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_appBar = new PortfolioAppBar(this);
    layout->addWidget(m_appBar);
    connect(m_appBar, &PortfolioAppBar::linkChosen, this,
            [this](int index) { m_sections->scrollToAnchor(anchors().value(index)); });
    connect(m_appBar, &PortfolioAppBar::drawerRequested, this, &PortfolioScreen::openDrawer);

    // Drawer entries close the drawer first, then scroll to their section.
    m_drawer = new Drawer;
    // Only the top and bottom get 16 pixels; the entries run to the drawer's side edges.
    m_drawer->contentLayout()->setContentsMargins(0, 16, 0, 16);
    for (int i = 0; i < int(std::size(kNavKeys)); ++i) {
        auto *entry = new QPushButton(m_drawer->content());
        Material::setButtonKind(entry, Material::ButtonKind::text);
        // Scrolling now would run under the closing drawer, so the anchor is stored and used by
        // the closed handler below.
        connect(entry, &QPushButton::clicked, this, [this, i] {
            m_anchorAfterClose = anchors().value(i);
            m_drawer->closeDrawer();
        });
        m_drawer->contentLayout()->addWidget(entry);
        m_drawerEntries << entry;
    }
    // This button is not kept in a member, so the object name is how refreshTexts() finds it
    // again.
    QPushButton *callNow = PortfolioStyle::callNowButton(m_drawer->content());
    callNow->setObjectName(QStringLiteral("drawerCallNow"));
    m_drawer->contentLayout()->addSpacing(16);
    m_drawer->contentLayout()->addWidget(callNow);
    m_drawer->contentLayout()->addStretch(1);
    // The drawer is filled before it is parented to the page, then hidden until openDrawer() shows
    // it.
    m_drawer->setParent(this);
    m_drawer->hide();
    connect(m_drawer, &Drawer::closed, this, [this] {
        // std::exchange clears the stored anchor before scrolling. A close that no entry started
        // finds it empty and does not scroll.
        if (!m_anchorAfterClose.isEmpty())
            m_sections->scrollToAnchor(std::exchange(m_anchorAfterClose, QString()));
    });

    auto *watcher = new WindowSizeWatcher(this);
    // Set before the first rebuild() so the first sections already match the window width.
    m_wide = watcher->windowSize().width() >= PortfolioAppBar::kWideWindow;
    connect(watcher, &WindowSizeWatcher::windowResized, this, [this](QSize size) {
        const bool wide = size.width() >= PortfolioAppBar::kWideWindow;
        // Only a crossing triggers a rebuild. For example, going from 799 to 820 rebuilds, but
        // going from 820 to 900 does not.
        if (wide != m_wide) {
            m_wide = wide;
            rebuild();
        }
    });
    connect(&Localization::instance(), &Localization::localeChanged, this, [this] {
        // The texts are refreshed first, because the sections built by rebuild() read their
        // translations while they are built.
        refreshTexts();
        rebuild();
    });
    // A theme change leaves the texts as they are and only rebuilds the sections, which take their
    // colours when built.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &PortfolioScreen::rebuild);
    refreshTexts();
    rebuild();
}

void PortfolioScreen::refreshTexts()
{
    QStringList links;
    for (const char *key : kNavKeys)
        links << PortfolioStyle::tr(key);
    m_appBar->setTexts(PortfolioStyle::tr("appBarTitle"), links, PortfolioStyle::tr("callNow"));
    for (int i = 0; i < m_drawerEntries.size(); ++i)
        static_cast<QPushButton *>(m_drawerEntries[i])->setText(links[i]);
    if (auto *callNow = m_drawer->findChild<QPushButton *>(QStringLiteral("drawerCallNow")))
        callNow->setText(PortfolioStyle::tr("callNow"));
}

void PortfolioScreen::rebuild()
{
    using namespace PortfolioSections;
    // The new area is built completely before it replaces the old one, so the page never shows a
    // half-built column.
    auto *next = new SectionScrollArea(this);
    next->setSectionSpacing(kSectionSpacing);
    // With both backgrounds unfilled, the primary fill from paintEvent() shows through behind
    // every band.
    next->viewport()->setAutoFillBackground(false);
    next->widget()->setAutoFillBackground(false);
    const QStringList names = anchors();
    next->addSection(hero(m_wide), names[0]);
    next->addSection(stats(m_wide));
    next->addSection(services(), names[1]);
    next->addSection(works(m_wide), names[2]);
    next->addSection(resume(m_wide), names[3]);
    next->addSection(skills(m_wide), names[4]);
    next->addSection(stories(m_wide));
    next->addSection(trusted());
    next->addSection(contact(m_wide), names[5]);
    next->addSection(footer(m_wide));
    if (m_sections) {
        // replaceWidget() keeps the new area in the old one's place under the app bar.
        // deleteLater() defers deleting the old one until control returns to the event loop.
        layout()->replaceWidget(m_sections, next);
        m_sections->hide();
        m_sections->deleteLater();
    } else {
        layout()->addWidget(next);
    }
    m_sections = next;
    // The new scroll area is a sibling created after the drawer, so the drawer is raised to stay
    // on top of it.
    m_drawer->raise();
}

void PortfolioScreen::openDrawer()
{
    m_drawer->openOver(this);
}

void PortfolioScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Paints the one background colour seen behind the transparent scroll area.
    painter.fillRect(rect(), PortfolioStyle::primary());
}
