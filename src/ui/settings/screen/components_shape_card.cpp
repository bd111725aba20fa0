/*
 * Builds the body of the components shape card: six shape samples in a wrapping layout, then the
 * global radius widget, the text field panel and the navigation drawer panel stacked below. A
 * binder callback keeps all six samples at the radius sampleRadius computes, so they follow the
 * global radius and the theme rules as they change.
 */
#include "ui/settings/screen/components_shape_card.h"

#include "theme/data/theme_values.h"
#include "ui/settings/screen/global_radius_widget.h"
#include "ui/settings/screen/navigation_drawer_panel.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_rules.h"
#include "ui/settings/screen/shape_sample.h"
#include "ui/settings/screen/text_field_panel.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QVBoxLayout>

using namespace quillary;

// An effective radius from the theme wins; without one, 12 is used when component themes or
// Material 3 are on, else 4. Example: no radius, component themes off, Material 2 gives 4.0.
double ComponentsShapeCard::sampleRadius(const ThemeController &controller)
{
    if (const auto r = ThemeValues::effectiveRadius(controller))
        return *r;
    const SettingRules rules = SettingRules::current(controller);
    return rules.componentThemes() || rules.material3() ? 12.0 : 4.0;
}

ComponentsShapeCard::ComponentsShapeCard(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *samples = new QWidget();
    auto *wrap = new WrapLayout(samples, 8, 8);
    // The samples are padded by 40 to align with the page.
    binder.padWithPage(wrap, 40);
    // Appended to the labels of the shapes the SDK provides; the squircle shapes carry "(Custom)"
    // instead.
    const QString sdk = QStringLiteral("\n(Qt SDK)");
    const QList<ShapeSample *> shapes {
        new ShapeSample(ShapeSample::Kind::rounded, QStringLiteral("Circular") + sdk),
        new ShapeSample(ShapeSample::Kind::squircle, QStringLiteral("Squircle\n(Custom)")),
        new ShapeSample(ShapeSample::Kind::continuous, QStringLiteral("ContinuousRectangle") + sdk),
        new ShapeSample(ShapeSample::Kind::stadium, QStringLiteral("Circular Stadium") + sdk),
        new ShapeSample(ShapeSample::Kind::squircleStadium,
                        QStringLiteral("Squircle Stadium\n(Custom)")),
        new ShapeSample(ShapeSample::Kind::beveled, QStringLiteral("Beveled Corner") + sdk),
    };
    for (ShapeSample *s : shapes)
        wrap->addWidget(s);
    ThemeController *c = &binder.controller();
    // The list of pointers is copied into the callback, which resets every sample's radius each
    // time the binder refreshes.
    binder.bind([c, shapes] {
        const double r = sampleRadius(*c);
        for (ShapeSample *s : shapes)
            s->setRadius(r);
    });
    layout->addWidget(samples);
    layout->addWidget(new GlobalRadiusWidget(binder));
    layout->addWidget(new TextFieldPanel(binder));
    layout->addWidget(new NavigationDrawerPanel(binder));
}
