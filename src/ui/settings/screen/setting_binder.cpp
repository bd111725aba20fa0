/*
 * Keeps registered update callbacks in step with the controller and the installed theme. Both the
 * controller's changed signal and the theme notifier's changed signal lead to schedule().
 * schedule() sets m_pending and posts a single zero-delay pass, so a burst of changes runs every
 * binding only once. The binder also records each padded layout with its vertical margin, so that
 * setPagePadding can re-apply new side margins to all of them.
 */
#include "ui/settings/screen/setting_binder.h"

#include "theme/theme_controller.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QLayout>
#include <QTimer>

SettingBinder::SettingBinder(ThemeController &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    connect(&controller, &ThemeController::changed, this, &SettingBinder::schedule);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &SettingBinder::schedule);
}

void SettingBinder::bind(std::function<void()> update)
{
    // Runs once now so the row starts in step with the current state before any change arrives.
    update();
    m_bindings.push_back(std::move(update));
}

void SettingBinder::refresh()
{
    m_pending = false;
    for (const auto &update : m_bindings)
        update();
}

void SettingBinder::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    // Rechecked when the timer fires, because a direct refresh() in the meantime clears m_pending
    // and makes this pass unnecessary.
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            refresh();
    });
}

void SettingBinder::padWithPage(QLayout *layout, int vertical)
{
    // The layout is recorded so later calls to setPagePadding reach it; entries are never removed.
    m_padded.emplace_back(layout, vertical);
    layout->setContentsMargins(m_pagePadding, vertical, m_pagePadding, vertical);
}

void SettingBinder::setPagePadding(int padding)
{
    // An unchanged padding returns early, which skips resetting the margins on every recorded
    // layout.
    if (padding == m_pagePadding)
        return;
    m_pagePadding = padding;
    for (const auto &[layout, vertical] : m_padded)
        layout->setContentsMargins(padding, vertical, padding, vertical);
}
