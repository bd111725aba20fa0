// Every component setting of the buttons, selection controls, slider and text fields changes
// what its sample paints; the settings that cannot show in a sample are listed with the reason,
// and the test holds them to it.

#include "button_showcases.h"
#include "icon_button_showcases.h"
#include "material_kind.h"
#include "material_test_support.h"
#include "selection_showcases.h"
#include "slider_showcase.h"
#include "text_field.h"
#include "text_field_showcase.h"
#include "theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

enum class Group { buttons, selection, slider, textField };

// What the sample is doing while it is painted.
enum class Action {
    none,
    hoverTextButton,
    pressOutlinedButton,
    pressElevatedButton,
    focusField,
    selectFieldText,
    dragSteppedSlider,
    longFieldText,
};

using Settings = std::vector<std::pair<const char *, const char *>>;

struct EffectCase
{
    const char *name;
    Group group;
    Settings settings; // what the case changes
    bool dark = false;
    Action action = Action::none;
    Settings context = {}; // set before both paints
};

const Settings kPlain {{"useFlexColorScheme", "false"}};

std::ostream &operator<<(std::ostream &os, const EffectCase &c)
{
    return os << c.name;
}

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
    }
    return w;
}

QPushButton *firstButton(QWidget *root, Material::ButtonKind kind)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (Material::buttonKind(b) == kind && b->isEnabled())
            return b;
    }
    return nullptr;
}

class SettingsEffectTest : public MaterialStyleTest,
                           public ::testing::WithParamInterface<EffectCase>
{
protected:
    // The sample without, then with the case's settings.
    std::pair<QImage, QImage> paintBeforeAndAfter(const EffectCase &c)
    {
        for (const auto &[key, value] : c.context)
            settings.set(QString::fromLatin1(key), QString::fromLatin1(value));
        const QImage before = paint(c);
        for (const auto &[key, value] : c.settings)
            settings.set(QString::fromLatin1(key), QString::fromLatin1(value));
        return {before, paint(c)};
    }

    // Paints the group's sample under the current settings, doing `action` first.
    QImage paint(const EffectCase &c)
    {
        install(c.dark);
        std::unique_ptr<QWidget> sample(makeSample(c.group));
        showOffscreen(sample.get());
        sample->activateWindow();
        QApplication::setActiveWindow(sample.get());
        act(sample.get(), c.action);
        return render(sample.get());
    }

    void act(QWidget *root, Action action)
    {
        switch (action) {
        case Action::none:
            break;
        case Action::hoverTextButton:
            hover(firstButton(root, Material::ButtonKind::text));
            settle(100);
            break;
        case Action::pressOutlinedButton:
        case Action::pressElevatedButton: {
            QPushButton *b = firstButton(root,
                                         action == Action::pressOutlinedButton
                                             ? Material::ButtonKind::outlined
                                             : Material::ButtonKind::elevated);
            press(b, QPoint(12, b->height() / 2));
            settle(96);
            break;
        }
        case Action::focusField:
        case Action::selectFieldText: {
            QLineEdit *edit = root->findChild<TextFieldShowcase *>()->validatedField()->lineEdit();
            edit->setFocus(Qt::TabFocusReason);
            if (action == Action::selectFieldText) {
                edit->setText(QStringLiteral("banana"));
                edit->selectAll();
            }
            QCoreApplication::processEvents();
            break;
        }
        case Action::longFieldText: {
            // A text longer than the field shows where the text area ends.
            const QString text
                = QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(4);
            for (TextField *field : root->findChildren<TextField *>())
                field->setText(text);
            QCoreApplication::processEvents();
            break;
        }
        case Action::dragSteppedSlider: {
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
};

// Settings that cannot show in these samples, and why.
const EffectCase kNoEffect[] = {
    // Selection handles are a touch-screen affordance; the desktop text field has none.
    {"inputSelectionHandleLightSchemeColor", Group::textField, {{"inputSelectionHandleLightSchemeColor", "error"}}, false, Action::selectFieldText},
    {"inputSelectionHandleDarkSchemeColor", Group::textField, {{"inputSelectionHandleDarkSchemeColor", "error"}}, true, Action::selectFieldText},
    // Light keys do not reach the dark theme and dark keys not the light one.
    {"inputDecoratorSchemeColorLightInDark", Group::textField, {{"inputDecoratorSchemeColorLight", "tertiary"}}, true},
    {"switchSchemeColorWithoutComponentThemes", Group::selection, {{"switchSchemeColor", "tertiary"}}, false, Action::none, {{"useSubThemes", "false"}}},
    // The plain path builds no component themes, so component settings have no effect there.
    {"filledButtonSchemeColorPlain", Group::buttons, {{"filledButtonSchemeColor", "tertiary"}}, false, Action::none, kPlain},
    {"sliderTrackHeightPlain", Group::slider, {{"sliderTrackHeight", "10"}}, false, Action::none, kPlain},
    {"inputDecoratorBorderTypePlain", Group::textField, {{"inputDecoratorBorderType", "outline"}}, false, Action::none, kPlain},
};
// clang-format on

class SettingChanges : public SettingsEffectTest
{
};
class SettingsWithoutEffect : public SettingsEffectTest
{
};

} // namespace

TEST_P(SettingChanges, SampleLooksDifferent)
{
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    EXPECT_GT(pixelDifference(before, after), 0.0);
}

TEST_P(SettingsWithoutEffect, SampleLooksTheSame)
{
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    EXPECT_EQ(pixelDifference(before, after), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Components, SettingChanges, ::testing::ValuesIn(kChanges),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Components, SettingsWithoutEffect, ::testing::ValuesIn(kNoEffect),
                         [](const auto &info) { return std::string(info.param.name); });
