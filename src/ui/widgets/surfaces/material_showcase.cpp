/*
 * Builds a gallery of twelve MaterialSurface samples, one for each mix of type (canvas, card),
 * elevation (0, 1, 6) and default or assigned colours, and adds them in that order to one
 * WrapLayout. Each sample carries a word-wrapped label that states what it shows, and the same
 * text is its accessible name.
 */
#include "ui/widgets/surfaces/material_showcase.h"

#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/material_surface.h"

#include <QVBoxLayout>

using namespace quillary;

MaterialShowcase::MaterialShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this, 8, 8);
    for (const auto type : {MaterialSurface::Type::canvas, MaterialSurface::Type::card}) {
        for (const qreal elevation : {0.0, 1.0, 6.0}) {
            // For each type and elevation, the default sample comes first and its assigned twin
            // follows it, so the two can be compared side by side.
            for (const bool assigned : {false, true}) {
                auto *surface = new MaterialSurface(type, elevation, this);
                if (assigned) {
                    // An assigned sample gets a tertiary tint and a primary shadow in place of the
                    // theme's tint and shadow colour.
                    surface->setSurfaceTintRole(SchemeColor::tertiary);
                    surface->setShadowRole(SchemeColor::primary);
                }
                // The text reads, for example, "Material type card, elevation 6, assigned tint and
                // shadow"; a qreal of 6.0 is formatted as "6".
                const QString text
                    = QStringLiteral("Material type %1, elevation %2, %3 tint and shadow")
                          .arg(type == MaterialSurface::Type::canvas ? QStringLiteral("canvas")
                                                                     : QStringLiteral("card"))
                          .arg(elevation)
                          .arg(assigned ? QStringLiteral("assigned") : QStringLiteral("default"));
                surface->setAccessibleName(text);
                // The fixed 220x100 includes the surface's kShadowRoom margins, and the column's
                // 12/10 margins add to them, so the label sits well inside the painted surface.
                surface->setFixedSize(220, 100);
                auto *column = new QVBoxLayout(surface);
                column->setContentsMargins(12, 10, 12, 10);
                auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, surface);
                label->setWordWrap(true);
                column->addWidget(label);
                column->addStretch(1);
                layout->addWidget(surface);
            }
        }
    }
}
