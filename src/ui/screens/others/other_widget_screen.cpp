#include "other_widget_screen.h"

#include "circle_avatar_showcase.h"
#include "primary_text_theme_card.h"
#include "progress_indicator_showcase.h"
#include "range_slider_showcase.h"
#include "showcase_card.h"
#include "showcase_heading.h"
#include "showcase_inside_widget.h"
#include "slider_showcase.h"
#include "themed_label.h"
#include "tooltip_showcase.h"

#include <functional>

namespace {

constexpr int kHeadingGap = 16;
constexpr int kSectionGap = 24;

struct Section
{
    const char *heading;
    std::function<QList<QWidget *>()> samples;
};

template<class... Samples> std::function<QList<QWidget *>()> samplesOf()
{
    return [] {
        return QList<QWidget *> {new Samples...};
    };
}

} // namespace

OtherWidgetScreen::OtherWidgetScreen(QWidget *parent)
    : ShowcaseScreen(QStringLiteral("OtherWidgetRoute"), QStringLiteral("LoadersWidget"), parent)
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
        for (QWidget *sample : section.samples())
            card->addWidget(sample);
        card->addSpacing(kSectionGap);
    }
    card->addWidget(new PrimaryTextThemeCard);
}
