// Every component setting of the buttons, selection controls, slider and text fields changes
// what its sample paints; the settings that cannot show in a sample are listed with the reason,
// and the test holds them to it.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/material/material_metrics.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/time_picker.h"
#include "ui/widgets/samples/button_showcases.h"
#include "ui/widgets/samples/connected_button_showcases.h"
#include "ui/widgets/samples/fab_showcase.h"
#include "ui/widgets/samples/icon_button_showcases.h"
#include "ui/widgets/samples/menu_showcases.h"
#include "ui/widgets/samples/selection_showcases.h"
#include "ui/widgets/samples/slider_showcase.h"
#include "ui/widgets/samples/text_field_showcase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Which sample a case paints. Order matters: paint() sends every value from popupMenu onward to
// paintPopup(), comparing with >=. So a new group that is painted as a popup must come after
// popupMenu, and one painted inside a sample window must come before it, or it is painted the
// wrong way.
enum class Group {
    buttons,
    selection,
    slider,
    textField,
    connected,
    fab,
    dropdown,
    menuBar,
    // Popups, painted on their own:
    popupMenu,
    menu,
    tooltip,
    dialog,
    datePicker,
    timePicker,
};

// What the sample is doing while it is painted.
enum class Action {
    none,
    // Each value other than none names a state that act() puts the sample in before the render.
    // Many settings show only in that state, such as a pressed border width, a focused field's
    // border, a cursor or selection colour, or a slider's value indicator while it is dragged.
    hoverTextButton,
    pressOutlinedButton,
    pressElevatedButton,
    focusField,
    selectFieldText,
    dragSteppedSlider,
    longFieldText,
    focusDropdown,
};

using Settings = SettingList;

// One parameter of both suites. It holds the setting change under test and the sample that should
// reveal it, whether the dark theme is installed, what the sample is doing, and settings that
// apply to both paints.
struct EffectCase
{
    // Serves as the test's parameter name and is printed on failure, so it must be unique within
    // its table and made only of letters, digits and underscores, as gtest requires of parameter
    // names.
    const char *name;
    Group group;
    Settings settings; // what the case changes
    // Handed to install() before each paint; dark keys such as inputDecoratorSchemeColorDark use
    // true.
    bool dark = false;
    Action action = Action::none;
    // Needed where one setting only acts together with another. defaultRadiusAdaptive shows only
    // with adaptiveRadius set to "all", so that pair appears both ways round, and each member is
    // in turn the change, with the other as context.
    Settings context = {}; // set before both paints
};

// As context, setting useFlexColorScheme to false puts a case on the plain path, where the
// kNoEffect table says component settings have no effect.
const Settings kPlain {{"useFlexColorScheme", "false"}};

// Lets gtest print a failing case by its name rather than as raw bytes.
std::ostream &operator<<(std::ostream &os, const EffectCase &c)
{
    return os << c.name;
}

// Builds a new top-level widget that stacks the showcases of one inline group in a vertical
// column; the caller takes ownership. Popup groups fall to the default branch and get an empty
// widget, but paint() sends them to paintPopup() and never calls this for them.
QWidget *makeSample(Group group)
{
    auto *w = new QWidget();
    auto *layout = new QVBoxLayout(w);
    switch (group) {
    case Group::buttons:
        layout->addWidget(new ElevatedButtonShowcase(w));
        layout->addWidget(new FilledButtonShowcase(w));
        layout->addWidget(new FilledButtonTonalShowcase(w));
        layout->addWidget(new OutlinedButtonShowcase(w));
        layout->addWidget(new TextButtonShowcase(w));
        layout->addWidget(new IconButtonVariantsShowcase(w));
        break;
    case Group::selection:
        layout->addWidget(new SwitchShowcase(w));
        layout->addWidget(new CheckboxShowcase(w));
        layout->addWidget(new RadioShowcase(w));
        break;
    case Group::slider:
        layout->addWidget(new SliderShowcase(w));
        break;
    case Group::textField:
        layout->addWidget(new TextFieldShowcase(w));
        break;
    case Group::connected:
        layout->addWidget(new ToggleButtonsShowcase(w));
        layout->addWidget(new SegmentedButtonShowcase(w));
        break;
    case Group::fab:
        layout->addWidget(new FabShowcase(w));
        break;
    case Group::dropdown:
        layout->addWidget(new DropdownButtonFormFieldShowcase(w));
        layout->addWidget(new DropDownButtonShowcase(w));
        break;
    case Group::menuBar:
        layout->addWidget(new MenuBarShowcase(w));
        break;
    default:
        break;
    }
    return w;
}

// Returns the first enabled push button of the given Material kind among all descendants of root,
// in findChildren order, or null if there is none. Disabled buttons are skipped so that hovering
// or pressing reaches a button that reacts.
QPushButton *firstButton(QWidget *root, Material::ButtonKind kind)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (Material::buttonKind(b) == kind && b->isEnabled())
            return b;
    }
    return nullptr;
}

class SettingsEffectTest : public SettingsEffectFixture<EffectCase>
{
protected:
    // Paints the group's sample under the current settings, doing `action` first.
    QImage paint(const EffectCase &c) override
    {
        // install() receives the case's dark flag before anything is built or painted, so the
        // sample is made under the theme of that case.
        install(c.dark);
        // This relies on the order of Group: popupMenu and every value after it are popups.
        if (c.group >= Group::popupMenu)
            return paintPopup(c.group);
        // The unique_ptr deletes the sample and its showcases once the image is taken.
        std::unique_ptr<QWidget> sample(makeSample(c.group));
        showOffscreen(sample.get());
        // The sample's window is made active so that the focus given in act() is real and focused
        // looks are painted.
        sample->activateWindow();
        QApplication::setActiveWindow(sample.get());
        act(sample.get(), c.action);
        return render(sample.get());
    }

    // A popup as it shows: a menu with its first item highlighted, a tooltip, a dialog.
    QImage paintPopup(Group group)
    {
        // Both menu groups build the same three-item menu and differ only in the Material menu
        // kind set on it.
        if (group == Group::popupMenu || group == Group::menu) {
            QMenu menu;
            Material::setMenuKind(
                &menu, group == Group::menu ? Material::MenuKind::menu : Material::MenuKind::popup);
            for (int i = 1; i <= 3; ++i)
                menu.addAction(QStringLiteral("Option %1").arg(i));
            // The menu pops up at the origin and its first item is made active, so item highlight
            // colours and radii show. processEvents lets it appear and lay out before the render.
            menu.popup(QPoint(0, 0));
            menu.setActiveAction(menu.actions().constFirst());
            QCoreApplication::processEvents();
            QImage image = render(&menu);
            // The menu is hidden after the render, so it is not left showing when the next case
            // paints.
            menu.hide();
            return image;
        }
        if (group == Group::tooltip) {
            QWidget anchor;
            showOffscreen(&anchor, 100);
            // QToolTip shows the text in a top-level QTipLabel, found below by its class name. Two
            // rows make the tooltip tall enough for radius and padding settings to show.
            QToolTip::showText(QPoint(0, 0), QStringLiteral("A tooltip\non two rows"), &anchor);
            QCoreApplication::processEvents();
            QWidget *tip = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    tip = w;
            // If no visible tip label turns up, an empty image is returned in its place.
            QImage image = tip ? render(tip) : QImage();
            QToolTip::hideText();
            return image;
        }
        // The remaining popups are dialogs opened over a 480 by 720 offscreen window. The date
        // picker starts on 14 March 2026, the time picker on 9:30, and any other popup group gets
        // a plain alert dialog with two buttons.
        QWidget window;
        showOffscreen(&window, 480);
        window.resize(480, 720);
        AlertDialog *dialog = nullptr;
        if (group == Group::datePicker)
            dialog = DatePickerDialog::open(&window, QDate(2026, 3, 14));
        else if (group == Group::timePicker)
            dialog = TimePickerDialog::open(&window, QTime(9, 30));
        else
            dialog = AlertDialog::open(&window, QStringLiteral("Allow location services"),
                                       QStringLiteral("Let us help determine location."),
                                       {QStringLiteral("Cancel"), QStringLiteral("Allow")});
        // Waits the dialog's fade time so the render shows it fully faded in, not partway through
        // the fade.
        settle(MaterialMetrics::AlertDialog::fadeMs); // the dialog as it shows once faded in
        QImage image = render(&window);
        // The dialog is finished once the image is taken, before the window it was opened on goes
        // out of scope.
        dialog->finish(-1);
        return image;
    }

    // Performs action on the shown sample before render(). Each branch either processes events or
    // settles afterwards, so the state it sets up is the one that gets painted.
    void act(QWidget *root, Action action)
    {
        switch (action) {
        case Action::none:
            break;
        case Action::hoverTextButton:
            // Hovers the first enabled text button, then settles for 100 so the hover look has
            // taken effect.
            hover(firstButton(root, Material::ButtonKind::text));
            settle(100);
            break;
        case Action::pressOutlinedButton:
        case Action::pressElevatedButton: {
            // The two press actions share a branch and differ only in the kind of button they look
            // for. The outlined press shows the pressed border width; the elevated press shows the
            // splash settings.
            QPushButton *b = firstButton(root,
                                         action == Action::pressOutlinedButton
                                             ? Material::ButtonKind::outlined
                                             : Material::ButtonKind::elevated);
            // The press is 12 pixels in from the left edge, at half the height, with no release.
            // Settling for 96 lets the press effect develop while the button is still down.
            press(b, QPoint(12, b->height() / 2));
            settle(96);
            break;
        }
        case Action::focusField:
        case Action::selectFieldText: {
            // Uses the line edit inside the showcase's validated field. Tab focus is the reason
            // given for the focus.
            QLineEdit *edit = root->findChild<TextFieldShowcase *>()->validatedField()->lineEdit();
            edit->setFocus(Qt::TabFocusReason);
            if (action == Action::selectFieldText) {
                // "banana" is typed and all of it selected, so the selection colour and opacity
                // cover a visible run of text.
                edit->setText(QStringLiteral("banana"));
                edit->selectAll();
            }
            QCoreApplication::processEvents();
            break;
        }
        case Action::focusDropdown:
            // The first combo box in the dropdown sample gets tab focus, so its focused border
            // colour is painted.
            root->findChild<QComboBox *>()->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            break;
        case Action::longFieldText: {
            // A text longer than the field shows where the text area ends.
            const QString text
                = QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(4);
            // Every TextField in the sample gets the long text, not only the first one.
            for (TextField *field : root->findChildren<TextField *>())
                field->setText(text);
            QCoreApplication::processEvents();
            break;
        }
        case Action::dragSteppedSlider: {
            // Uses the showcase's stepped slider. Pressing at 40% and moving to 60% with no
            // release leaves a drag under way, so the value indicator shows. For example, a slider
            // 200 wide is pressed at x 80 and moved to x 120.
            QSlider *s = root->findChild<SliderShowcase *>()->steppedSlider();
            // Press on the track at 40 % and drag to 60 %.
            press(s, QPoint(s->width() * 2 / 5, s->height() / 2));
            move(s, QPoint(s->width() * 3 / 5, s->height() / 2));
            QCoreApplication::processEvents();
            break;
        }
        }
    }
};

// clang-format off
const EffectCase kChanges[] = {
    // Buttons
    {"textButtonSchemeColor", Group::buttons, {{"textButtonSchemeColor", "tertiary"}}},
    {"textButtonBorderRadius", Group::buttons, {{"textButtonBorderRadius", "2"}}, false, Action::hoverTextButton},
    {"filledButtonSchemeColor", Group::buttons, {{"filledButtonSchemeColor", "tertiary"}}},
    {"filledButtonBorderRadius", Group::buttons, {{"filledButtonBorderRadius", "4"}}},
    {"elevatedButtonSchemeColor", Group::buttons, {{"elevatedButtonSchemeColor", "tertiary"}}},
    {"elevatedButtonSecondarySchemeColor", Group::buttons, {{"elevatedButtonSecondarySchemeColor", "tertiaryContainer"}}},
    {"elevatedButtonBorderRadius", Group::buttons, {{"elevatedButtonBorderRadius", "4"}}},
    {"outlinedButtonSchemeColor", Group::buttons, {{"outlinedButtonSchemeColor", "tertiary"}}},
    {"outlinedButtonOutlineSchemeColor", Group::buttons, {{"outlinedButtonOutlineSchemeColor", "primary"}}},
    {"outlinedButtonBorderRadius", Group::buttons, {{"outlinedButtonBorderRadius", "4"}}},
    {"outlinedButtonBorderWidth", Group::buttons, {{"outlinedButtonBorderWidth", "3"}}},
    {"outlinedButtonPressedBorderWidth", Group::buttons, {{"outlinedButtonPressedBorderWidth", "4"}}, false, Action::pressOutlinedButton},
    {"defaultRadius", Group::buttons, {{"defaultRadius", "4"}}},
    {"defaultRadiusAdaptive", Group::buttons, {{"defaultRadiusAdaptive", "6"}}, false, Action::none, {{"adaptiveRadius", "all"}}},
    {"adaptiveRadius", Group::buttons, {{"adaptiveRadius", "all"}}, false, Action::none, {{"defaultRadiusAdaptive", "6"}}},
    {"thinBorderWidth", Group::buttons, {{"thinBorderWidth", "3"}}},
    {"tintedDisabledControls", Group::buttons, {{"tintedDisabledControls", "false"}}},
    {"splashType", Group::buttons, {{"splashType", "inkSplash"}}, false, Action::pressElevatedButton},
    {"splashTypeAdaptive", Group::buttons, {{"splashTypeAdaptive", "noSplash"}}, false, Action::pressElevatedButton, {{"adaptiveSplash", "all"}}},
    {"adaptiveSplash", Group::buttons, {{"adaptiveSplash", "all"}}, false, Action::pressElevatedButton, {{"splashTypeAdaptive", "noSplash"}}},
    {"visualDensity", Group::buttons, {{"visualDensity", "compact"}}},
    {"visualDensityPlain", Group::buttons, {{"visualDensity", "compact"}}, false, Action::none, kPlain},
    {"tapTargetSize", Group::buttons, {{"tapTargetSize", "padded"}}},
    {"tapTargetSizePlain", Group::buttons, {{"tapTargetSize", "padded"}}, false, Action::none, kPlain},
    {"useMaterial3", Group::buttons, {{"useMaterial3", "false"}}},
    {"useMaterial3Plain", Group::buttons, {{"useMaterial3", "false"}}, false, Action::none, kPlain},
    // Switch, checkbox, radio
    {"switchSchemeColor", Group::selection, {{"switchSchemeColor", "tertiary"}}},
    {"switchThumbSchemeColor", Group::selection, {{"switchThumbSchemeColor", "tertiaryContainer"}}},
    {"switchThumbFixedSize", Group::selection, {{"switchThumbFixedSize", "true"}}},
    {"switchAdaptiveCupertinoLike", Group::selection, {{"switchAdaptiveCupertinoLike", "all"}}},
    {"checkboxSchemeColor", Group::selection, {{"checkboxSchemeColor", "tertiary"}}},
    {"radioSchemeColor", Group::selection, {{"radioSchemeColor", "tertiary"}}},
    {"selectionTintedDisabled", Group::selection, {{"tintedDisabledControls", "false"}}},
    // Slider
    {"sliderBaseSchemeColor", Group::slider, {{"sliderBaseSchemeColor", "tertiary"}}},
    {"sliderThumbSchemeColor", Group::slider, {{"sliderThumbSchemeColor", "error"}}},
    {"sliderTrackHeight", Group::slider, {{"sliderTrackHeight", "10"}}},
    {"sliderIndicatorSchemeColor", Group::slider, {{"sliderIndicatorSchemeColor", "tertiary"}}, false, Action::dragSteppedSlider},
    {"sliderValueTinted", Group::slider, {{"sliderValueTinted", "true"}}, false, Action::dragSteppedSlider},
    {"sliderValueIndicatorType", Group::slider, {{"sliderValueIndicatorType", "rectangular"}}, false, Action::dragSteppedSlider},
    {"sliderShowValueIndicator", Group::slider, {{"sliderShowValueIndicator", "never"}}, false, Action::dragSteppedSlider},
    // Text fields
    {"inputDecoratorSchemeColorLight", Group::textField, {{"inputDecoratorSchemeColorLight", "tertiary"}}},
    {"inputDecoratorSchemeColorDark", Group::textField, {{"inputDecoratorSchemeColorDark", "tertiary"}}, true},
    {"inputDecoratorBorderSchemeColorLight", Group::textField, {{"inputDecoratorBorderSchemeColorLight", "tertiary"}}, false, Action::focusField},
    {"inputDecoratorBorderSchemeColorDark", Group::textField, {{"inputDecoratorBorderSchemeColorDark", "tertiary"}}, true, Action::focusField},
    {"inputDecoratorIsFilled", Group::textField, {{"inputDecoratorIsFilled", "true"}}},
    {"inputDecoratorIsDense", Group::textField, {{"inputDecoratorIsDense", "true"}}},
    {"inputDecoratorPaddingStart", Group::textField, {{"inputDecoratorPaddingStart", "30"}}},
    {"inputDecoratorPaddingEnd", Group::textField, {{"inputDecoratorPaddingEnd", "60"}}, false, Action::longFieldText},
    {"inputDecoratorPaddingTop", Group::textField, {{"inputDecoratorPaddingTop", "30"}}},
    {"inputDecoratorPaddingBottom", Group::textField, {{"inputDecoratorPaddingBottom", "30"}}},
    {"inputDecoratorBackgroundAlphaLight", Group::textField, {{"inputDecoratorBackgroundAlphaLight", "64"}}},
    {"inputDecoratorBackgroundAlphaDark", Group::textField, {{"inputDecoratorBackgroundAlphaDark", "64"}}, true},
    {"inputDecoratorBorderType", Group::textField, {{"inputDecoratorBorderType", "underline"}}},
    {"inputDecoratorBorderRadius", Group::textField, {{"inputDecoratorBorderRadius", "20"}}},
    {"inputDecoratorBorderRadiusAdaptive", Group::textField, {{"inputDecoratorBorderRadiusAdaptive", "20"}}, false, Action::none, {{"adaptiveResponseInputDecoratorRadius", "all"}}},
    {"adaptiveResponseInputDecoratorRadius", Group::textField, {{"adaptiveResponseInputDecoratorRadius", "all"}}, false, Action::none, {{"inputDecoratorBorderRadiusAdaptive", "20"}}},
    {"inputDecoratorUnfocusedHasBorder", Group::textField, {{"inputDecoratorUnfocusedHasBorder", "false"}}},
    {"inputDecoratorFocusedHasBorder", Group::textField, {{"inputDecoratorFocusedHasBorder", "false"}}, false, Action::focusField},
    {"inputDecoratorUnfocusedBorderIsColored", Group::textField, {{"inputDecoratorUnfocusedBorderIsColored", "true"}}},
    {"inputDecoratorBorderWidth", Group::textField, {{"inputDecoratorBorderWidth", "3"}}},
    {"inputDecoratorFocusedBorderWidth", Group::textField, {{"inputDecoratorFocusedBorderWidth", "4"}}, false, Action::focusField},
    {"inputDecoratorPrefixIconSchemeColor", Group::textField, {{"inputDecoratorPrefixIconSchemeColor", "error"}}},
    {"inputDecoratorPrefixIconDarkSchemeColor", Group::textField, {{"inputDecoratorPrefixIconDarkSchemeColor", "error"}}, true},
    {"inputDecoratorSuffixIconSchemeColor", Group::textField, {{"inputDecoratorSuffixIconSchemeColor", "error"}}},
    {"inputDecoratorSuffixIconDarkSchemeColor", Group::textField, {{"inputDecoratorSuffixIconDarkSchemeColor", "error"}}, true},
    {"inputCursorLightSchemeColor", Group::textField, {{"inputCursorLightSchemeColor", "error"}}, false, Action::focusField},
    {"inputCursorDarkSchemeColor", Group::textField, {{"inputCursorDarkSchemeColor", "error"}}, true, Action::focusField},
    {"inputSelectionLightSchemeColor", Group::textField, {{"inputSelectionLightSchemeColor", "error"}}, false, Action::selectFieldText},
    {"inputSelectionDarkSchemeColor", Group::textField, {{"inputSelectionDarkSchemeColor", "error"}}, true, Action::selectFieldText},
    {"inputSelectionLightOpacity", Group::textField, {{"inputSelectionLightOpacity", "0.9"}}, false, Action::selectFieldText},
    {"inputSelectionDarkOpacity", Group::textField, {{"inputSelectionDarkOpacity", "0.9"}}, true, Action::selectFieldText},
    {"textFieldDensity", Group::textField, {{"visualDensity", "compact"}}},
    // Toggle buttons and segmented buttons
    {"toggleButtonsSchemeColor", Group::connected, {{"toggleButtonsSchemeColor", "tertiary"}}},
    {"toggleButtonsSelectedForegroundSchemeColor", Group::connected, {{"toggleButtonsSelectedForegroundSchemeColor", "error"}}},
    {"toggleButtonsUnselectedSchemeColor", Group::connected, {{"toggleButtonsUnselectedSchemeColor", "error"}}},
    {"toggleButtonsBorderSchemeColor", Group::connected, {{"toggleButtonsBorderSchemeColor", "error"}}},
    {"toggleButtonsBorderRadius", Group::connected, {{"toggleButtonsBorderRadius", "2"}}},
    {"toggleButtonsBorderWidth", Group::connected, {{"toggleButtonsBorderWidth", "3"}}},
    {"segmentedButtonSchemeColor", Group::connected, {{"segmentedButtonSchemeColor", "tertiary"}}},
    {"segmentedButtonSelectedForegroundSchemeColor", Group::connected, {{"segmentedButtonSelectedForegroundSchemeColor", "error"}}},
    {"segmentedButtonUnselectedSchemeColor", Group::connected, {{"segmentedButtonUnselectedSchemeColor", "tertiaryContainer"}}},
    {"segmentedButtonUnselectedForegroundSchemeColor", Group::connected, {{"segmentedButtonUnselectedForegroundSchemeColor", "error"}}},
    {"segmentedButtonBorderSchemeColor", Group::connected, {{"segmentedButtonBorderSchemeColor", "error"}}},
    {"segmentedButtonBorderRadius", Group::connected, {{"segmentedButtonBorderRadius", "2"}}},
    {"segmentedButtonBorderWidth", Group::connected, {{"segmentedButtonBorderWidth", "3"}}},
    {"unselectedToggleIsColored", Group::connected, {{"unselectedToggleIsColored", "true"}}},
    // Floating action buttons
    {"floatingActionButtonSchemeColor", Group::fab, {{"floatingActionButtonSchemeColor", "tertiary"}}},
    {"floatingActionButtonForegroundSchemeColor", Group::fab, {{"floatingActionButtonForegroundSchemeColor", "error"}}},
    {"floatingActionButtonAlwaysCircular", Group::fab, {{"floatingActionButtonAlwaysCircular", "true"}}},
    {"floatingActionButtonUseShape", Group::fab, {{"floatingActionButtonUseShape", "true"}}, false, Action::none, {{"floatingActionButtonBorderRadius", "4"}}},
    {"floatingActionButtonBorderRadius", Group::fab, {{"floatingActionButtonBorderRadius", "4"}}, false, Action::none, {{"floatingActionButtonUseShape", "true"}}},
    // Dropdowns and the menu bar
    {"dropdownBorderType", Group::dropdown, {{"inputDecoratorBorderType", "underline"}}},
    {"dropdownInteractionEffectsFocus", Group::dropdown, {{"inputDecoratorBorderSchemeColorLight", "error"}}, false, Action::focusDropdown},
    {"menuBarBackgroundSchemeColor", Group::menuBar, {{"menuBarBackgroundSchemeColor", "tertiaryContainer"}}},
    {"menuBarRadius", Group::menuBar, {{"menuBarRadius", "12"}}},
    {"menuBarElevation", Group::menuBar, {{"menuBarElevation", "12"}}},
    {"menuItemForegroundSchemeColorOnBar", Group::menuBar, {{"menuItemForegroundSchemeColor", "error"}}},
    // Popup menus and menus
    {"popupMenuSchemeColor", Group::popupMenu, {{"popupMenuSchemeColor", "tertiaryContainer"}}},
    {"popupMenuOpacity", Group::popupMenu, {{"popupMenuOpacity", "0.5"}}},
    {"popupMenuBorderRadius", Group::popupMenu, {{"popupMenuBorderRadius", "16"}}},
    {"popupMenuElevation", Group::popupMenu, {{"popupMenuElevation", "12"}}},
    {"interactionEffects", Group::popupMenu, {{"interactionEffects", "false"}}},
    {"menuRadius", Group::menu, {{"menuRadius", "16"}}},
    {"menuElevation", Group::menu, {{"menuElevation", "12"}}},
    {"menuOpacity", Group::menu, {{"menuOpacity", "0.5"}}},
    {"menuSchemeColor", Group::menu, {{"menuSchemeColor", "tertiaryContainer"}}},
    {"menuPaddingStart", Group::menu, {{"menuPaddingStart", "20"}}},
    {"menuPaddingEnd", Group::menu, {{"menuPaddingEnd", "20"}}},
    {"menuPaddingTop", Group::menu, {{"menuPaddingTop", "20"}}},
    {"menuPaddingBottom", Group::menu, {{"menuPaddingBottom", "20"}}},
    {"menuItemBackgroundSchemeColor", Group::menu, {{"menuItemBackgroundSchemeColor", "tertiaryContainer"}}},
    {"menuItemForegroundSchemeColor", Group::menu, {{"menuItemForegroundSchemeColor", "error"}}},
    {"menuIndicatorBackgroundSchemeColor", Group::menu, {{"menuIndicatorBackgroundSchemeColor", "tertiary"}}},
    {"menuIndicatorForegroundSchemeColor", Group::menu, {{"menuIndicatorForegroundSchemeColor", "error"}}, false, Action::none, {{"menuIndicatorBackgroundSchemeColor", "tertiary"}}},
    {"menuIndicatorRadius", Group::menu, {{"menuIndicatorRadius", "12"}}, false, Action::none, {{"menuIndicatorBackgroundSchemeColor", "tertiary"}}},
    // Tooltips
    {"tooltipsMatchBackground", Group::tooltip, {{"tooltipsMatchBackground", "true"}}},
    {"tooltipRadius", Group::tooltip, {{"tooltipRadius", "12"}}},
    {"tooltipSchemeColor", Group::tooltip, {{"tooltipSchemeColor", "tertiary"}}},
    {"tooltipOpacity", Group::tooltip, {{"tooltipOpacity", "0.5"}}},
    // Dialogs
    {"dialogBackgroundLightSchemeColor", Group::dialog, {{"dialogBackgroundLightSchemeColor", "tertiaryContainer"}}},
    {"dialogBackgroundDarkSchemeColor", Group::dialog, {{"dialogBackgroundDarkSchemeColor", "tertiaryContainer"}}, true},
    {"dialogBorderRadius", Group::dialog, {{"dialogBorderRadius", "4"}}},
    {"dialogBorderRadiusAdaptive", Group::dialog, {{"dialogBorderRadiusAdaptive", "4"}}, false, Action::none, {{"adaptiveResponseDialogRadius", "all"}}},
    {"adaptiveResponseDialogRadius", Group::dialog, {{"adaptiveResponseDialogRadius", "all"}}, false, Action::none, {{"dialogBorderRadiusAdaptive", "4"}}},
    {"dialogElevation", Group::dialog, {{"dialogElevation", "24"}}},
    {"dialogShadowsBack", Group::dialog, {{"adaptiveElevationShadowsBackLight", "all"}}},
    {"dialogTintRemoved", Group::dialog, {{"adaptiveRemoveElevationTintLight", "all"}}},
    // Pickers
    {"datePickerHeaderBackgroundSchemeColor", Group::datePicker, {{"datePickerHeaderBackgroundSchemeColor", "tertiaryContainer"}}},
    {"datePickerHeaderForegroundSchemeColor", Group::datePicker, {{"datePickerHeaderForegroundSchemeColor", "error"}}},
    {"datePickerDividerSchemeColor", Group::datePicker, {{"datePickerDividerSchemeColor", "error"}}},
    {"datePickerDialogBorderRadius", Group::datePicker, {{"datePickerDialogBorderRadius", "4"}}},
    {"datePickerFollowsDialogBackground", Group::datePicker, {{"dialogBackgroundLightSchemeColor", "tertiaryContainer"}}},
    {"timePickerDialogBorderRadius", Group::timePicker, {{"timePickerDialogBorderRadius", "4"}}},
    {"timePickerElementRadius", Group::timePicker, {{"timePickerElementRadius", "2"}}},
    {"timePickerFollowsDialogElevation", Group::timePicker, {{"dialogElevation", "24"}}},
};

// Settings that cannot show in these samples, and why.
const EffectCase kNoEffect[] = {
    // Selection handles are a touch-screen affordance; the desktop text field has none.
    {"inputSelectionHandleLightSchemeColor", Group::textField, {{"inputSelectionHandleLightSchemeColor", "error"}}, false, Action::selectFieldText},
    {"inputSelectionHandleDarkSchemeColor", Group::textField, {{"inputSelectionHandleDarkSchemeColor", "error"}}, true, Action::selectFieldText},
    // Light keys do not reach the dark theme and dark keys not the light one.
    {"inputDecoratorSchemeColorLightInDark", Group::textField, {{"inputDecoratorSchemeColorLight", "tertiary"}}, true},
    {"switchSchemeColorWithoutComponentThemes", Group::selection, {{"switchSchemeColor", "tertiary"}}, false, Action::none, {{"useSubThemes", "false"}}},
    // None of the dialogs built so far holds a text field.
    {"useInputDecoratorThemeInDialogs", Group::dialog, {{"useInputDecoratorThemeInDialogs", "true"}}},
    // The menu bar is drawn inside its own rectangle, where its shadow would not show.
    {"menuBarShadowColor", Group::menuBar, {{"menuBarShadowColor", "0xFFFF0000"}}},
    // The plain path builds no component themes, so component settings have no effect there.
    {"filledButtonSchemeColorPlain", Group::buttons, {{"filledButtonSchemeColor", "tertiary"}}, false, Action::none, kPlain},
    {"sliderTrackHeightPlain", Group::slider, {{"sliderTrackHeight", "10"}}, false, Action::none, kPlain},
    {"inputDecoratorBorderTypePlain", Group::textField, {{"inputDecoratorBorderType", "outline"}}, false, Action::none, kPlain},
};
// clang-format on

class SettingChanges : public SettingsEffectTest
{
};
// A separate fixture type from SettingChanges, so the kNoEffect table is instantiated as its own
// suite with its own expectation.
class SettingsWithoutEffect : public SettingsEffectTest
{
};

} // namespace

// paintBeforeAndAfter() renders the case's sample twice, and the test passes if any pixel differs
// between the two.
TEST_P(SettingChanges, SampleLooksDifferent)
{
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    EXPECT_GT(pixelDifference(before, after), 0.0);
}

// Here the difference must be exactly zero. So a setting listed in kNoEffect that starts to change
// even one pixel of its sample fails this test.
TEST_P(SettingsWithoutEffect, SampleLooksTheSame)
{
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    EXPECT_EQ(pixelDifference(before, after), 0.0);
}

// Each case is named after its name field, so names must be unique within kChanges or gtest
// reports duplicate test names.
INSTANTIATE_TEST_SUITE_P(Components, SettingChanges, ::testing::ValuesIn(kChanges),
                         [](const auto &info) { return std::string(info.param.name); });
// Uses the same Components prefix as above. The suites stay apart because each is built on a
// different fixture class.
INSTANTIATE_TEST_SUITE_P(Components, SettingsWithoutEffect, ::testing::ValuesIn(kNoEffect),
                         [](const auto &info) { return std::string(info.param.name); });
