/*
 * Puts a FaqWidget in the showcase page. A floating settings button sits at the page's bottom
 * trailing corner; it is a direct child of the screen outside any layout.
 */
#include "ui/screens/faq/faq_screen.h"

#include "core/app_routes.h"
#include "core/localization.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/faq/faq_widget.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/material/floating_action_button.h"

FaqScreen::FaqScreen(QWidget *parent)
    : ShowcaseScreen(FaqRoute().pageName, QStringLiteral("Frequently Asked Questions"), parent)
    , m_faq(new FaqWidget)
    , m_button(new FloatingActionButton(FloatingActionButton::Size::regular, this))
{
    inside()->addWidget(m_faq);
    m_button->setIcon(MaterialIcon::icon(QStringLiteral("settings")));
    // Named, like its tooltip, after what its icon shows.
    const auto name = [this] {
        m_button->setToolTip(trKey("common.settings"));
        m_button->setAccessibleName(m_button->toolTip());
    };
    name();
    // Renames the button on each locale change. Because the button is the connection's context,
    // the connection ends when the button is destroyed.
    connect(&Localization::instance(), &Localization::localeChanged, m_button, name);
    m_button->raise();
    placeButton();
}

void FaqScreen::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first. The button sits outside the layouts, so it must
    // then be placed by hand.
    ShowcaseScreen::resizeEvent(event);
    placeButton();
}

void FaqScreen::placeButton()
{
    const QSize size = m_button->sizeHint();
    constexpr int kMargin = 16;
    // The button sits 16 in from the trailing edge: in a 1000-wide screen a 56-wide button sits at
    // x 928, or at 16 when right to left.
    const int x = layoutDirection() == Qt::RightToLeft ? kMargin : width() - size.width() - kMargin;
    m_button->setGeometry(x, height() - size.height() - kMargin, size.width(), size.height());
    m_button->raise();
}
