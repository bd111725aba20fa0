#include "ui/widgets/navigation/navigation_drawer.h"

#include "theme/data/theme_data.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/drawer_destinations.h"

#include <QVBoxLayout>

// Fills the base drawer's content area from top to bottom: a headline label, the destination rows,
// then a stretch that keeps both at the top. The headline also becomes the drawer's accessible
// name.
NavigationDrawer::NavigationDrawer(const QString &headline, QWidget *parent)
    : Drawer(parent)
    , m_destinations(new DrawerDestinations(content()))
{
    setAccessibleName(headline);
    auto *title = new ThemedLabel(headline, quillary::TextStyleRole::titleSmall, content());
    // The colour is given as a function of the theme data rather than a fixed colour.
    title->setColor([](const quillary::ThemeData &t) { return t.colorScheme.onSurfaceVariant(); });
    title->setContentsMargins(16, 8, 16, 8);
    // 48 px minimum height with 8 px vertical margins around the small title text.
    title->setMinimumHeight(48);
    contentLayout()->addWidget(title);
    contentLayout()->addWidget(m_destinations);
    contentLayout()->addStretch(1);
}
