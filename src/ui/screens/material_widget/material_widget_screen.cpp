/*
 * Places the single ShowcaseMaterial sample column in the showcase screen's content area and keeps
 * a pointer to it for showcase().
 */
#include "ui/screens/material_widget/material_widget_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/samples/showcase_material.h"

MaterialWidgetScreen::MaterialWidgetScreen(QWidget *parent)
    : ShowcaseScreen(MaterialWidgetRoute().pageName, QStringLiteral("Material Widget"), parent)
    , m_showcase(new ShowcaseMaterial)
{
    inside()->addWidget(m_showcase);
}
