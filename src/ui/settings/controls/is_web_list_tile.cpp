/*
 * Shows the controller's mocked web flag (none, false or true) as a row with three toggle buttons.
 * A button choice and a row tap both write only to the controller. updateView, run on every
 * controller change, pushes the flag back into the buttons and the subtitle, so the row keeps no
 * copy of its own.
 */
#include "ui/settings/controls/is_web_list_tile.h"

#include "theme/theme_controller.h"
#include "ui/settings/controls/is_web_toggle_buttons.h"

#include <QHBoxLayout>

IsWebListTile::IsWebListTile(ThemeController &controller, QWidget *parent)
    : ListTileReveal(parent)
    , m_controller(controller)
    , m_toggles(new IsWebToggleButtons())
{
    setTitle(QStringLiteral("Mock web"));
    setDense(true);
    setReveal(QStringLiteral(
        "Mock web usage to see how the theme's platform adaptive responses behave when the "
        "application runs in a web browser on the chosen platform, or mock device usage to "
        "see them as a native build. Actual uses the application's real web flag.\n"));
    // The wrapper's 5-pixel right margin insets the buttons from the trailing edge.
    auto *end = new QWidget();
    auto *row = new QHBoxLayout(end);
    row->setContentsMargins(0, 0, 5, 0);
    row->addWidget(m_toggles);
    setTrailing(end);
    // The buttons write to the controller, and their displayed selection is then set back through
    // updateView.
    m_toggles->setOnChanged([this](std::optional<bool> v) { m_controller.setFakeIsWeb(v); });
    setOnTap([this] {
        // For example, false moves to true, and true moves back to none.
        const std::optional<bool> now = m_controller.fakeIsWeb();
        // none -> false -> true -> none
        const std::optional<bool> next = !now ? std::optional<bool>(false)
            : !*now                           ? std::optional<bool>(true)
                                              : std::optional<bool>();
        m_controller.setFakeIsWeb(next);
    });
    connect(&controller, &ThemeController::changed, this, &IsWebListTile::updateView);
    updateView();
}

void IsWebListTile::updateView()
{
    const std::optional<bool> fake = m_controller.fakeIsWeb();
    m_toggles->setIsWeb(fake);
    const QString mocked = !fake ? QStringLiteral("none, the actual web flag is used")
                                 : (*fake ? QStringLiteral("true") : QStringLiteral("false"));
    // The actual flag is shown as the fixed text "false".
    setSubtitle(QStringLiteral("Mocked web flag is ") + mocked
                + QStringLiteral(". Actual web flag is false."));
}
