/*
 * Builds the app bar samples. The first is a small bar stacked over a fixed-height scroll area
 * that it follows, so scrolling the eight lines raises it. Below it are three bars that do not
 * follow any scrolling, in the small, medium and large sizes. sampleBar gives every bar the same
 * menu button and two actions. The scrolling bar and its area are kept for the accessors.
 */
#include "ui/widgets/navigation/app_bar_showcase.h"

#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/app_bar.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
AppBar *sampleBar(const QString &title, AppBar::Size size, QWidget *parent)
{
    auto *bar = new AppBar(title, size, parent);
    bar->setLeading(QStringLiteral("menu"), QStringLiteral("Open navigation menu"));
    bar->addAction(QStringLiteral("search"), QStringLiteral("Search"));
    bar->addAction(QStringLiteral("more_vert"), QStringLiteral("More"));
    return bar;
}
} // namespace

AppBarShowcase::AppBarShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    // The bar and the list share a column with no spacing, so they sit edge to edge.
    auto *scrolling = new QWidget(this);
    auto *scrollingLayout = new QVBoxLayout(scrolling);
    scrollingLayout->setContentsMargins(0, 0, 0, 0);
    scrollingLayout->setSpacing(0);
    m_scrolling = sampleBar(QStringLiteral("AppBar"), AppBar::Size::small, scrolling);
    auto *area = new QScrollArea(scrolling);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFixedHeight(96);
    auto *list = new QWidget(area);
    // Neither the list nor the viewport fills its background, so whatever lies behind shows
    // through.
    list->setAutoFillBackground(false);
    auto *listLayout = new QVBoxLayout(list);
    for (int i = 1; i <= 8; ++i)
        listLayout->addWidget(
            new ThemedLabel(QStringLiteral("Scroll this list under the app bar, line %1").arg(i),
                            quillary::TextStyleRole::bodyMedium, list));
    area->setWidget(list);
    area->viewport()->setAutoFillBackground(false);
    // It holds no control, so it keeps the keyboard itself (to scroll): a pane named by what
    // its lines say.
    AccessibleState::setRole(area, QAccessible::Pane);
    CatalogueName::setName(area, QStringLiteral("a11y.navigation.scrollUnderAppBar"));
    m_area = area;
    // The bar rises whenever the list leaves its top and settles again when the list returns
    // there.
    m_scrolling->followScrollArea(area);
    scrollingLayout->addWidget(m_scrolling);
    scrollingLayout->addWidget(area);
    layout->addWidget(scrolling);

    // These samples are not linked to any scroll area, so they stay at the resting elevation.
    layout->addWidget(sampleBar(QStringLiteral("SliverAppBar"), AppBar::Size::small, this));
    layout->addWidget(sampleBar(QStringLiteral("SliverAppBar.medium"), AppBar::Size::medium, this));
    layout->addWidget(sampleBar(QStringLiteral("SliverAppBar.large"), AppBar::Size::large, this));
}
