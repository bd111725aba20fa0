/*
 * Builds the title row of a content screen: a title, a stretch, then a breadcrumb widget holding a
 * Dashboard link, a separator and a second copy of the title. setTitle keeps both title labels in
 * step. The breadcrumb's visibility is worked out by showsBreadcrumb both at construction and in
 * setScreenType, so the two always agree. dashboardLink hands out the link only while the
 * breadcrumb shows.
 */
#include "ui/widgets/page/screen_top_header.h"

#include "core/app_router.h"
#include "core/app_routes.h"
#include "core/service_locator.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/link_label.h"

#include <QHBoxLayout>

using quillary::SchemeColor;
using quillary::TextStyleRole;
using quillary::ThemeData;

namespace {

// Given to the LinkLabel as its click action; the router is looked up through the service locator
// when the link is clicked, not when the header is built.
void openEcommerceDashboard()
{
    serviceLocator.get<AppRouter>().popAndPush(EcommerceDashboardRoute());
}

} // namespace

ScreenTopHeader::ScreenTopHeader(const QString &title, ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_screenType(screenType)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_title = new ThemedLabel(title, TextStyleRole::bodyLarge, this);
    row->addWidget(m_title);
    // The stretch takes all spare width, which pushes the breadcrumb to the far end of the row.
    row->addStretch(1);

    m_breadcrumb = new QWidget(this);
    auto *crumbs = new QHBoxLayout(m_breadcrumb);
    crumbs->setContentsMargins(0, 0, 0, 0);
    crumbs->setSpacing(0);
    auto *dashboard = new LinkLabel(QStringLiteral("Dashboard"), TextStyleRole::bodyLarge,
                                    openEcommerceDashboard, m_breadcrumb);
    dashboard->setColor(
        [](const ThemeData &theme) { return PaintUtil::scheme(theme, SchemeColor::primary); });
    m_dashboard = dashboard;
    auto *separator
        = new ThemedLabel(QStringLiteral("  > "), TextStyleRole::bodyLarge, m_breadcrumb);
    separator->setColor(
        [](const ThemeData &theme) { return PaintUtil::scheme(theme, SchemeColor::secondary); });
    // Plain text keeps the ">" from being read as rich-text markup.
    separator->setPixelSize(16);
    separator->setTextFormat(Qt::PlainText);
    m_separator = separator;
    m_crumbTitle = new ThemedLabel(title, TextStyleRole::bodyLarge, m_breadcrumb);
    crumbs->addWidget(m_dashboard);
    crumbs->addWidget(m_separator);
    crumbs->addWidget(m_crumbTitle);
    row->addWidget(m_breadcrumb);
    // Must follow the creation of every breadcrumb child, since a hidden breadcrumb also hides the
    // link.
    m_breadcrumb->setVisible(showsBreadcrumb());
}

void ScreenTopHeader::setTitle(const QString &title)
{
    m_title->setText(title);
    m_crumbTitle->setText(title);
}

void ScreenTopHeader::setScreenType(ScreenType screenType)
{
    m_screenType = screenType;
    m_breadcrumb->setVisible(showsBreadcrumb());
}

// Every screen type except mobile shows the breadcrumb.
bool ScreenTopHeader::showsBreadcrumb() const
{
    return m_screenType != ScreenType::mobile;
}

QWidget *ScreenTopHeader::dashboardLink() const
{
    return showsBreadcrumb() ? m_dashboard : nullptr;
}
