/*
 * Fills the expandable row's reveal area with a column of the platform menu, the web tile and the
 * back-to-platform row. The platform menu writes its choice to the controller, and it is set back
 * from the controller on each change.
 */
#include "ui/settings/controls/test_adaptive_response.h"

#include "theme/theme_controller.h"
#include "ui/settings/controls/back_to_actual_platform.h"
#include "ui/settings/controls/is_web_list_tile.h"
#include "ui/settings/controls/platform_popup_menu.h"
#include "ui/settings/controls/size_reveal.h"

#include <QVBoxLayout>

namespace {
// Stacks the rows with no margins or spacing.
QWidget *column(const QList<QWidget *> &rows)
{
    auto *w = new QWidget();
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *row : rows)
        layout->addWidget(row);
    return w;
}
} // namespace

TestAdaptiveResponse::TestAdaptiveResponse(ThemeController &controller, QWidget *parent)
    : ListTileExpand(nullptr, parent)
    , m_platform(new PlatformPopupMenu())
    , m_isWeb(new IsWebListTile(controller))
{
    revealArea()->setChild(column({m_platform, m_isWeb, new BackToActualPlatform(controller)}));
    ThemeController *c = &controller;
    m_platform->setOnChanged([c](PlatformPopupMenu::Value p) { c->setPlatform(p); });
    auto sync = [this, c] {
        m_platform->setPlatform(c->platform());
    };
    // Connected and then called once, so the menu starts at the controller's platform and follows
    // every later change.
    connect(c, &ThemeController::changed, this, sync);
    sync();
}
