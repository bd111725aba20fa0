/*
 * Builds the Material widget screen as one vertical column. It walks a fixed list of sections in
 * order, and each section is a heading plus a list of factories that create its sample widgets.
 * Every factory is called once, and the widget it returns is placed under its heading. The
 * factories let the list be declared as plain data without constructing any widget until the
 * constructor runs. Most are sample<T>(), which default-constructs T; a few are lambdas that pass
 * arguments or make sub-heading labels.
 */
#include "ui/widgets/samples/showcase_material.h"

#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/app_bar_showcase.h"
#include "ui/widgets/navigation/bottom_app_bar_showcase.h"
#include "ui/widgets/navigation/bottom_navigation_bar_showcase.h"
#include "ui/widgets/navigation/drawer_showcase.h"
#include "ui/widgets/navigation/navigation_bar_showcase.h"
#include "ui/widgets/navigation/navigation_drawer_showcase.h"
#include "ui/widgets/navigation/navigation_rail_showcase.h"
#include "ui/widgets/navigation/search_bar_showcase.h"
#include "ui/widgets/navigation/tab_bar_for_app_bar_showcase.h"
#include "ui/widgets/navigation/tab_bar_for_background_showcase.h"
#include "ui/widgets/samples/alert_dialog_showcase.h"
#include "ui/widgets/samples/button_showcases.h"
#include "ui/widgets/samples/connected_button_showcases.h"
#include "ui/widgets/samples/fab_showcase.h"
#include "ui/widgets/samples/icon_button_showcases.h"
#include "ui/widgets/samples/menu_anchor_showcase.h"
#include "ui/widgets/samples/menu_showcases.h"
#include "ui/widgets/samples/picker_dialog_showcases.h"
#include "ui/widgets/samples/progress_indicator_showcase.h"
#include "ui/widgets/samples/range_slider_showcase.h"
#include "ui/widgets/samples/selection_showcases.h"
#include "ui/widgets/samples/slider_showcase.h"
#include "ui/widgets/samples/text_field_showcase.h"
#include "ui/widgets/samples/tooltip_showcase.h"
#include "ui/widgets/surfaces/bottom_sheet_modal_showcase.h"
#include "ui/widgets/surfaces/bottom_sheet_showcase.h"
#include "ui/widgets/surfaces/card_showcase.h"
#include "ui/widgets/surfaces/checkbox_list_tile_showcase.h"
#include "ui/widgets/surfaces/chip_showcase.h"
#include "ui/widgets/surfaces/circle_avatar_showcase.h"
#include "ui/widgets/surfaces/expansion_panel_list_showcase.h"
#include "ui/widgets/surfaces/expansion_tile_showcase.h"
#include "ui/widgets/surfaces/icon_showcase.h"
#include "ui/widgets/surfaces/list_tile_showcase.h"
#include "ui/widgets/surfaces/material_banner_snack_bar_showcase.h"
#include "ui/widgets/surfaces/material_showcase.h"
#include "ui/widgets/surfaces/primary_text_theme_showcase.h"
#include "ui/widgets/surfaces/radio_list_tile_showcase.h"
#include "ui/widgets/surfaces/switch_list_tile_showcase.h"
#include "ui/widgets/surfaces/text_theme_showcase.h"

#include <QVBoxLayout>
#include <functional>

using quillary::TextStyleRole;

namespace {

using Make = std::function<QWidget *()>;

// Each call returns a factory that default-constructs Sample with no parent; the widget is created
// only when the factory runs.
template<class Sample> Make sample()
{
    return [] {
        return new Sample;
    };
}

// A heading inside a section (the text theme parts).
Make subHeading(const char *text)
{
    // Captures only the pointer to the string literal, which stays valid for the whole program.
    // Each call creates a titleMedium label, a smaller style than the titleLarge section headings.
    return [text] {
        return new ThemedLabel(QString::fromLatin1(text), TextStyleRole::titleMedium);
    };
}

// One screen section: the heading text and, in display order, the factories for what goes under
// it.
struct Section
{
    const char *heading;
    QList<Make> samples;
};

// Returns the whole screen description in display order. It is built fresh on each call and
// creates no widgets itself.
QList<Section> sections()
{
    // Most entries use sample<T>(). NavigationRailShowcase needs a constructor argument, and the
    // Text section puts subHeading labels between its samples, so those entries are written as
    // other Make values.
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
    // Each section gets 16 pixels of extra space above its heading, on top of the layout's 8-pixel
    // spacing.
    for (const Section &section : sections()) {
        layout->addSpacing(16);
        auto *heading = new ThemedLabel(QString::fromLatin1(section.heading),
                                        TextStyleRole::titleLarge, this);
        // Word wrap lets long headings such as "PopupMenuButton and DropdownButtons" break instead
        // of widening the column.
        heading->setWordWrap(true);
        layout->addWidget(heading);
        for (const Make &make : section.samples) {
            // Each factory is called exactly once here, so each sample appears once on the screen.
            QWidget *widget = make();
            // Factories create widgets with no parent; parenting them here ties their lifetime to
            // this widget.
            widget->setParent(this);
            layout->addWidget(widget);
        }
    }
    // The final stretch takes any extra height, so the sections stay packed at the top.
    layout->addStretch(1);
}
