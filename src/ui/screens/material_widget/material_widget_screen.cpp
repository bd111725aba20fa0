#include "material_widget_screen.h"

#include "showcase_material.h"
#include "themed_label.h"

#include <QVBoxLayout>

MaterialWidgetScreen::MaterialWidgetScreen(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("MaterialWidgetRoute"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    layout->addWidget(new ThemedLabel(QStringLiteral("Material Widget"),
                                      quillary::TextStyleRole::headlineSmall, page));
    layout->addSpacing(24);
    layout->addWidget(new ShowcaseMaterial(page));
    setWidget(page);
}
