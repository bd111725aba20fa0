#pragma once

#include <QObject>
#include <functional>
#include <vector>

class ThemeController;

// Keeps the rows of the settings screen in step with the theme controller and the installed
// theme: each row registers how it reads its value, labels and enabled state, and every
// controller change or theme install runs all of them once (a burst costs one pass, on the next
// event-loop turn). Rows only change what differs, so a pass over rows that are off screen
// costs no painting.
class SettingBinder : public QObject
{
    Q_OBJECT

public:
    explicit SettingBinder(ThemeController &controller, QObject *parent = nullptr);

    ThemeController &controller() const { return m_controller; }

    // Runs `update` now and on every later pass.
    void bind(std::function<void()> update);
    // Runs every binding now.
    void refresh();
    // Whether a pass is waiting for the next event-loop turn.
    bool isPending() const { return m_pending; }

    // Layouts padded by the page padding at their sides and `vertical` above and below.
    void padWithPage(class QLayout *layout, int vertical);
    void setPagePadding(int padding);
    int pagePadding() const { return m_pagePadding; }

private:
    void schedule();

    ThemeController &m_controller;
    std::vector<std::function<void()>> m_bindings;
    bool m_pending = false;
    std::vector<std::pair<class QLayout *, int>> m_padded;
    int m_pagePadding = 12;
};
