/*
 * Fills one card from a table of sections, each made of a heading, a gap of 16, its samples and a
 * gap of 24. The card ends with the primary text theme card.
 */
#include "ui/screens/others/other_widget_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_heading.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/others/primary_text_theme_card.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/samples/progress_indicator_showcase.h"
#include "ui/widgets/samples/range_slider_showcase.h"
#include "ui/widgets/samples/slider_showcase.h"
#include "ui/widgets/samples/tooltip_showcase.h"
#include "ui/widgets/surfaces/circle_avatar_showcase.h"

#include <functional>

namespace {

constexpr int kHeadingGap = 16;
constexpr int kSectionGap = 24;

struct Section
{
    const char *heading;
    std::function<QList<QWidget *>()> samples;
};

// Returns a factory that creates one new widget of each listed type per call, in the listed order;
// e.g. the slider section yields a SliderShowcase, then a RangeSliderShowcase.
template<class... Samples> std::function<QList<QWidget *>()> samplesOf()
{
    return [] {
        return QList<QWidget *> {new Samples...};
    };
}

} // namespace

OtherWidgetScreen::OtherWidgetScreen(QWidget *parent)
    : ShowcaseScreen(OtherWidgetRoute().pageName, QStringLiteral("LoadersWidget"), parent)
{
    const Section sections[] = {
        {"CircleAvatar", samplesOf<CircleAvatarShowcase>()},
        {"Tooltip", samplesOf<TooltipShowcase>()},
        {"ProgressIndicator", samplesOf<ProgressIndicatorShowcase>()},
        {"Slider and RangeSlider", samplesOf<SliderShowcase, RangeSliderShowcase>()},
    };
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("LoadersWidget")));
    for (const Section &section : sections) {
        card->addWidget(showcaseHeading(QString::fromLatin1(section.heading)));
        card->addSpacing(kHeadingGap);
        // The factory runs here, once per section, so each sample is created only when the card is
        // filled.
        for (QWidget *sample : section.samples())
            card->addWidget(sample);
        card->addSpacing(kSectionGap);
    }
    card->addWidget(new PrimaryTextThemeCard);
}
