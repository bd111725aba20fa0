#include "showcase_material.h"

#include "alert_dialog_showcase.h"
#include "button_showcases.h"
#include "connected_button_showcases.h"
#include "fab_showcase.h"
#include "icon_button_showcases.h"
#include "menu_anchor_showcase.h"
#include "menu_showcases.h"
#include "picker_dialog_showcases.h"
#include "progress_indicator_showcase.h"
#include "range_slider_showcase.h"
#include "selection_showcases.h"
#include "slider_showcase.h"
#include "text_field_showcase.h"
#include "themed_label.h"
#include "tooltip_showcase.h"

#include <QVBoxLayout>

using quillary::TextStyleRole;

ShowcaseMaterial::ShowcaseMaterial(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto heading = [&](const char *text) {
        layout->addSpacing(16);
        layout->addWidget(
            new ThemedLabel(QString::fromLatin1(text), TextStyleRole::titleLarge, this));
    };
    heading("Material Buttons");
    layout->addWidget(new ElevatedButtonShowcase(this));
    layout->addWidget(new FilledButtonShowcase(this));
    layout->addWidget(new FilledButtonTonalShowcase(this));
    layout->addWidget(new OutlinedButtonShowcase(this));
    layout->addWidget(new TextButtonShowcase(this));
    heading("ToggleButtons and SegmentedButton");
    layout->addWidget(new ToggleButtonsShowcase(this));
    layout->addWidget(new SegmentedButtonShowcase(this));
    heading("FloatingActionButton and Chip");
    layout->addWidget(new FabShowcase(this));
    heading("Switch, Checkbox and Radio");
    layout->addWidget(new SwitchShowcase(this));
    layout->addWidget(new CheckboxShowcase(this));
    layout->addWidget(new RadioShowcase(this));
    heading("IconButton");
    layout->addWidget(new IconButtonShowcase(this));
    layout->addWidget(new IconButtonVariantsShowcase(this));
    heading("Tooltip");
    layout->addWidget(new TooltipShowcase(this));
    heading("ProgressIndicator");
    layout->addWidget(new ProgressIndicatorShowcase(this));
    heading("Slider and RangeSlider");
    layout->addWidget(new SliderShowcase(this));
    layout->addWidget(new RangeSliderShowcase(this));
    heading("TextField with InputDecorator");
    layout->addWidget(new TextFieldShowcase(this));
    heading("PopupMenuButton and DropdownButtons");
    layout->addWidget(new PopupMenuButtonsShowcase(this));
    layout->addWidget(new DropdownButtonFormFieldShowcase(this));
    layout->addWidget(new DropDownButtonShowcase(this));
    heading("Dropdown Menus and MenuBar");
    layout->addWidget(new DropDownMenuShowcase(this));
    layout->addWidget(new MenuAnchorShowcase(this));
    layout->addWidget(new MenuBarShowcase(this));
    heading("Dialogs");
    layout->addWidget(new AlertDialogShowcase(this));
    layout->addWidget(new TimePickerDialogShowcase(this));
    layout->addWidget(new DatePickerDialogShowcase(this));
    layout->addStretch(1);
}
