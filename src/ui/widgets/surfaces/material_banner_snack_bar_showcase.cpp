/*
 * Builds a wrapping row of demo buttons, and each click pops up one snack bar or banner. Snack
 * bars are shown on this widget itself. Banners are shown on bannerHost(), so a host set later
 * through setBannerHost applies to every click after that.
 */
#include "ui/widgets/surfaces/material_banner_snack_bar_showcase.h"

#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/material_banner.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QPushButton>

MaterialBannerSnackBarShowcase::MaterialBannerSnackBarShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this);
    // Creates the button and connects its click to the given lambda, with this widget as the
    // context object so the connection ends with it. It also keeps the button in m_buttons for
    // buttons().
    auto add = [&](const QString &label, auto action) {
        auto *button = new QPushButton(label, this);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
        m_buttons << button;
    };
    add(QStringLiteral("Show floating SnackBar"), [this] {
        SnackBar::showOn(this, QStringLiteral("A floating SnackBar"), QStringLiteral("Undo"),
                         SnackBar::Behavior::floating);
    });
    add(QStringLiteral("Show fixed SnackBar"), [this] {
        SnackBar::showOn(this, QStringLiteral("A fixed SnackBar"), QString(),
                         SnackBar::Behavior::fixed);
    });
    add(QStringLiteral("Show MaterialBanner"), [this] {
        MaterialBanner::showOn(bannerHost(), QStringLiteral("I am a MaterialBanner at elevation 3"),
                               {QStringLiteral("Dismiss")}, 3, QStringLiteral("info"));
    });
    add(QStringLiteral("Show two button MaterialBanner"), [this] {
        MaterialBanner::showOn(bannerHost(), QStringLiteral("A MaterialBanner with two actions"),
                               {QStringLiteral("Open"), QStringLiteral("OK")}, 0,
                               QStringLiteral("info"));
    });
}

QWidget *MaterialBannerSnackBarShowcase::bannerHost() const
{
    // QPointer reads null once the set host is destroyed, so banners then fall back to the
    // top-level window instead of a dead widget.
    return m_bannerHost ? m_bannerHost.data() : window();
}
