/*
 * Builds a dense settings row titled "Set to actual platform" with a filled "Actual" button at its
 * end. Both the button and a tap anywhere on the row call resetFakePlatform on the given
 * ThemeController.
 */
#include "ui/settings/controls/back_to_actual_platform.h"

#include "theme/theme_controller.h"
#include "ui/settings/controls/tile_text.h"
#include "ui/style/material_kind.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace quillary;

BackToActualPlatform::BackToActualPlatform(ThemeController &controller, QWidget *parent)
    : ListTile(parent)
{
    setDense(true);
    setTitle(new TileText(QStringLiteral("Set to actual platform"), TextStyleRole::bodyLarge,
                          [](const ThemeData &t) { return t.listTileTheme.textColor.toQColor(); }));
    auto *end = new QWidget();
    auto *row = new QHBoxLayout(end);
    row->setContentsMargins(0, 0, 5, 0);
    auto *button = new QPushButton(QStringLiteral("Actual"));
    Material::setButtonKind(button, Material::ButtonKind::filled);
    row->addWidget(button);
    setTrailing(end);
    // Only a pointer to the controller is captured, so the controller must outlive this tile.
    ThemeController *c = &controller;
    connect(button, &QPushButton::clicked, this, [c] { c->resetFakePlatform(); });
    setOnTap([c] { c->resetFakePlatform(); });
}
