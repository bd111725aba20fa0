#include "showcase_material.h"

#include "alert_dialog_showcase.h"
#include "app_bar_showcase.h"
#include "bottom_app_bar_showcase.h"
#include "bottom_navigation_bar_showcase.h"
#include "bottom_sheet_modal_showcase.h"
#include "bottom_sheet_showcase.h"
#include "button_showcases.h"
#include "card_showcase.h"
#include "checkbox_list_tile_showcase.h"
#include "chip_showcase.h"
#include "circle_avatar_showcase.h"
#include "connected_button_showcases.h"
#include "drawer_showcase.h"
#include "expansion_panel_list_showcase.h"
#include "expansion_tile_showcase.h"
#include "fab_showcase.h"
#include "icon_button_showcases.h"
#include "icon_showcase.h"
#include "list_tile_showcase.h"
#include "material_banner_snack_bar_showcase.h"
#include "material_showcase.h"
#include "menu_anchor_showcase.h"
#include "menu_showcases.h"
#include "navigation_bar_showcase.h"
#include "navigation_drawer_showcase.h"
#include "navigation_rail_showcase.h"
#include "picker_dialog_showcases.h"
#include "primary_text_theme_showcase.h"
#include "progress_indicator_showcase.h"
#include "radio_list_tile_showcase.h"
#include "range_slider_showcase.h"
#include "search_bar_showcase.h"
#include "selection_showcases.h"
#include "slider_showcase.h"
#include "switch_list_tile_showcase.h"
#include "tab_bar_for_app_bar_showcase.h"
#include "tab_bar_for_background_showcase.h"
#include "text_field_showcase.h"
#include "text_theme_showcase.h"
#include "themed_label.h"
#include "tooltip_showcase.h"

#include <QVBoxLayout>
#include <functional>

using quillary::TextStyleRole;

namespace {

using Make = std::function<QWidget *()>;

template<class Sample> Make sample()
{
    return [] {
        return new Sample;
    };
}

// A heading inside a section (the text theme parts).
Make subHeading(const char *text)
{
    return [text] {
        return new ThemedLabel(QString::fromLatin1(text), TextStyleRole::titleMedium);
    };
}

struct Section
{
    const char *heading;
    QList<Make> samples;
};

QList<Section> sections()
{
    return {
        {"Material Buttons",
         {sample<ElevatedButtonShowcase>(), sample<FilledButtonShowcase>(),
          sample<FilledButtonTonalShowcase>(), sample<OutlinedButtonShowcase>(),
          sample<TextButtonShowcase>()}},
        {"ToggleButtons and SegmentedButton",
         {sample<ToggleButtonsShowcase>(), sample<SegmentedButtonShowcase>()}},
        {"FloatingActionButton and Chip", {sample<FabShowcase>(), sample<ChipShowcase>()}},
        {"Switch, Checkbox and Radio",
         {sample<SwitchShowcase>(), sample<CheckboxShowcase>(), sample<RadioShowcase>()}},
        {"Icon", {sample<IconShowcase>()}},
        {"IconButton", {sample<IconButtonShowcase>(), sample<IconButtonVariantsShowcase>()}},
        {"CircleAvatar", {sample<CircleAvatarShowcase>()}},
        {"Tooltip", {sample<TooltipShowcase>()}},
        {"ProgressIndicator", {sample<ProgressIndicatorShowcase>()}},
        {"Slider and RangeSlider", {sample<SliderShowcase>(), sample<RangeSliderShowcase>()}},
        {"TextField with InputDecorator", {sample<TextFieldShowcase>()}},
        {"PopupMenuButton and DropdownButtons",
         {sample<PopupMenuButtonsShowcase>(), sample<DropdownButtonFormFieldShowcase>(),
          sample<DropDownButtonShowcase>()}},
        {"Dropdown Menus and MenuBar",
         {sample<DropDownMenuShowcase>(), sample<MenuAnchorShowcase>(), sample<MenuBarShowcase>()}},
        {"AppBar and TabBar",
         {sample<AppBarShowcase>(), sample<TabBarForAppBarShowcase>(),
          sample<TabBarForBackgroundShowcase>()}},
        {"BottomAppBar and SearchBar",
         {sample<BottomAppBarShowcase>(), sample<SearchBarShowcase>()}},
        {"Navigation Components",
         {sample<BottomNavigationBarShowcase>(), sample<NavigationBarShowcase>(),
          [] { return new NavigationRailShowcase(350); }, sample<NavigationDrawerShowcase>(),
          sample<DrawerShowcase>()}},
        {"Dialogs",
         {sample<AlertDialogShowcase>(), sample<TimePickerDialogShowcase>(),
          sample<DatePickerDialogShowcase>()}},
        {"BottomSheet", {sample<BottomSheetShowcase>(), sample<BottomSheetModalShowcase>()}},
        {"SnackBar and MaterialBanner", {sample<MaterialBannerSnackBarShowcase>()}},
        {"Card", {sample<CardShowcase>()}},
        {"Material", {sample<MaterialShowcase>()}},
        {"All List Tiles",
         {sample<ListTileShowcase>(), sample<SwitchListTileShowcase>(),
          sample<CheckboxListTileShowcase>(), sample<RadioListTileShowcase>(),
          sample<ExpansionTileShowcase>(), sample<ExpansionPanelListShowcase>()}},
        {"Text",
         {subHeading("TextTheme"), sample<TextThemeShowcase>(), subHeading("PrimaryTextTheme"),
          sample<PrimaryTextThemeShowcase>()}},
    };
}

} // namespace

ShowcaseMaterial::ShowcaseMaterial(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const Section &section : sections()) {
        layout->addSpacing(16);
        auto *heading = new ThemedLabel(QString::fromLatin1(section.heading),
                                        TextStyleRole::titleLarge, this);
        heading->setWordWrap(true);
        layout->addWidget(heading);
        for (const Make &make : section.samples) {
            QWidget *widget = make();
            widget->setParent(this);
            layout->addWidget(widget);
        }
    }
    layout->addStretch(1);
}
