#include "material_widget_screen.h"

#include "showcase_inside_widget.h"
#include "showcase_material.h"

MaterialWidgetScreen::MaterialWidgetScreen(QWidget *parent)
    : ShowcaseScreen(QStringLiteral("MaterialWidgetRoute"), QStringLiteral("Material Widget"),
                     parent)
    , m_showcase(new ShowcaseMaterial)
{
    inside()->addWidget(m_showcase);
}
