// Behaviour of the first components: toggling, keyboard operation, slider steps and value
// indicator, text-field states, sizes that follow density and tap target, a button's own label
// weight, paddings, border colour and elevation, accessibility.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/component_look.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/value_indicator.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/samples/icon_button_showcases.h"
#include "ui/widgets/samples/slider_showcase.h"
#include "ui/widgets/samples/text_field_showcase.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <memory>

namespace {
// A fixture with nothing of its own: the tests rely on the shared settings, install,
// showOffscreen, render and input helpers.
class ComponentBehaviour : public MaterialStyleTest
{
};

QSize sizeOf(QWidget *w)
{
    // Polishing first lets the installed style apply its metrics, so the size hint reflects the
    // current theme settings.
    w->ensurePolished();
    return w->sizeHint();
}
} // namespace

TEST_F(ComponentBehaviour, ButtonSizesFollowDensityAndTapTarget)
{
    QPushButton button(QStringLiteral("Filled button"));
    Material::setButtonKind(&button, Material::ButtonKind::filled);
    // The container's height inside the button's rect.
    auto container = [&] {
        // Resizing to the hint before asking for the contents rect makes the rect describe the
        // button at its natural size.
        button.resize(sizeOf(&button));
        QStyleOptionButton option;
        option.initFrom(&button);
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    };
    settings.set("visualDensity", "standard");
    install();
    // Standard density gives a 40-pixel container. Compact density gives 32, and the whole button
    // shrinks by the same 8.
    EXPECT_EQ(container().height(), 40);
    const int standardHeight = sizeOf(&button).height();
    settings.set("visualDensity", "compact");
    install();
    EXPECT_EQ(container().height(), 32);
    EXPECT_EQ(sizeOf(&button).height(), standardHeight - 8);
    settings.set("tapTargetSize", "padded");
    install();
    // A padded tap target raises the outer height to 48 while the drawn container stays at 32, so
    // the extra height is margin around it.
    EXPECT_EQ(sizeOf(&button).height(), 48);
    EXPECT_EQ(container().height(), 32); // the target grows, the container does not
}

TEST_F(ComponentBehaviour, ButtonOverrideSetsWeightPaddingBorderAndElevation)
{
    install();
    const auto container = [](QPushButton &button) {
        button.resize(sizeOf(&button));
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    };
    const auto makeButton = [](Material::ButtonKind kind, const Material::ButtonOverride *own) {
        auto *button = new QPushButton(QStringLiteral("Add to Cart"));
        Material::setButtonKind(button, kind);
        if (own)
            Material::setButtonOverride(button, *own);
        return std::unique_ptr<QPushButton>(button);
    };
    QFont bold = PaintUtil::font(Theme::current(), quillary::TextStyleRole::labelLarge);
    bold.setWeight(QFont::Bold);
    // The expected container height is one bold labelLarge line plus 16 pixels of padding above
    // and below, 32 in all, rounded up; EXPECT_NEAR allows a pixel of rounding.
    const int padded = qCeil(QFontMetricsF(bold).height() + 32);

    Material::ButtonOverride raised;
    raised.labelWeight = QFont::Bold;
    raised.verticalPadding = 16;
    raised.elevation = 1;
    for (const Material::ButtonKind kind :
         {Material::ButtonKind::outlined, Material::ButtonKind::filled}) {
        const auto plain = makeButton(kind, nullptr);
        const auto own = makeButton(kind, &raised);
        // The plain button keeps its kind's height; the other is its label line and 16 above
        // and below, and wider for its bold label.
        const int kindHeight = container(*plain).height();
        // If the kind's own height already matched, the check below could not show that the
        // override's padding took effect.
        ASSERT_LT(kindHeight, padded);
        EXPECT_NEAR(container(*own).height(), padded, 1) << int(kind);
        // The bold label is wider than the default weight, so the overridden button's size hint is
        // wider.
        EXPECT_GT(sizeOf(own.get()).width(), sizeOf(plain.get()).width()) << int(kind);
    }

    // No padding at the sides: narrower than with the kind's.
    Material::ButtonOverride flush = raised;
    // Only the side padding differs from raised, so it alone explains the narrower hint.
    flush.horizontalPadding = 0;
    EXPECT_LT(sizeOf(makeButton(Material::ButtonKind::filled, &flush).get()).width(),
              sizeOf(makeButton(Material::ButtonKind::filled, &raised).get()).width());

    // A raised filled button casts a shadow under its container; a plain one of the same size
    // does not.
    {
        const auto plain = makeButton(Material::ButtonKind::filled, nullptr);
        const auto own = makeButton(Material::ButtonKind::filled, &raised);
        // Both buttons get the same fixed size so their rendered images line up row for row.
        own->setFixedSize(200, sizeOf(own.get()).height());
        plain->setFixedSize(own->size());
        showOffscreen(own.get(), 200);
        showOffscreen(plain.get(), 200);
        // Only rows below the container are compared, where the elevation-1 shadow falls and the
        // plain button draws nothing.
        const int below = container(*own).bottom() + 1;
        const QImage a = render(plain.get());
        const QImage b = render(own.get());
        EXPECT_GT(pixelDifference(b.copy(0, below, b.width(), b.height() - below),
                                  a.copy(0, below, a.width(), a.height() - below)),
                  0.0);
    }

    // The border in a scheme colour at an opacity: the strongest pixel of the border at the
    // start of the middle row, against the (unfilled) inside of an outlined button.
    const auto borderInk = [&](const Material::ButtonOverride *own) {
        const auto button = makeButton(Material::ButtonKind::outlined, own);
        button->setFixedSize(200, 48);
        showOffscreen(button.get(), 200);
        const QImage image = render(button.get());
        const QRect shape = container(*button);
        // The container's middle row crosses the left border; the pixel 12 in stands for the
        // unfilled inside.
        const int y = shape.center().y();
        const QColor inside = image.pixelColor(shape.left() + 12, y);
        QColor ink = inside;
        int strongest = 0;
        // The first three columns from the container's left edge are scanned, since antialiasing
        // can spread the border over more than one pixel. The pixel with the largest summed
        // channel distance from the inside is taken as the border ink.
        for (int x = shape.left(); x <= shape.left() + 2; ++x) {
            const QColor px = image.pixelColor(x, y);
            const int d = std::abs(px.red() - inside.red()) + std::abs(px.green() - inside.green())
                + std::abs(px.blue() - inside.blue());
            if (d > strongest) {
                strongest = d;
                ink = px;
            }
        }
        return std::pair(ink, strongest);
    };
    const auto reddish = [](const QColor &c) {
        // A red channel above both green and blue by more than 60 marks the error colour without
        // depending on its exact value.
        return c.red() - qMax(c.green(), c.blue()) > 60;
    };
    Material::ButtonOverride errorBorder;
    errorBorder.border = quillary::SchemeColor::error;
    Material::ButtonOverride faintErrorBorder = errorBorder;
    // At opacity 0.4 the border pixel must differ from the inside by more than zero, but less than
    // at full opacity.
    faintErrorBorder.borderOpacity = 0.4;
    const auto [plainInk, plainStrength] = borderInk(nullptr);
    const auto [fullInk, fullStrength] = borderInk(&errorBorder);
    const auto [faintInk, faintStrength] = borderInk(&faintErrorBorder);
    EXPECT_FALSE(reddish(plainInk));
    EXPECT_TRUE(reddish(fullInk));
    EXPECT_GT(faintStrength, 0);
    EXPECT_LT(faintStrength, fullStrength);
}

TEST_F(ComponentBehaviour, CheckBoxTogglesByClickAndSpaceAndTristateCycles)
{
    QCheckBox box;
    box.setTristate(true);
    showOffscreen(&box, 60);
    // A tristate box cycles through unchecked, partially checked and checked; Space continues the
    // cycle back to unchecked.
    click(&box, box.rect().center());
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    click(&box, box.rect().center());
    EXPECT_EQ(box.checkState(), Qt::Checked);
    key(&box, Qt::Key_Space);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
}

TEST_F(ComponentBehaviour, SwitchTogglesAnimatesAndReportsItsState)
{
    MaterialSwitch sw;
    sw.setAccessibleName(QStringLiteral("Wi-Fi"));
    showOffscreen(&sw, 60);
    EXPECT_DOUBLE_EQ(sw.position(), 0.0);
    click(&sw, sw.rect().center());
    EXPECT_TRUE(sw.isChecked());
    // After 60 ms the thumb is part way through its animation; after 300 ms more it has reached
    // the end.
    settle(60);
    EXPECT_GT(sw.position(), 0.0);
    EXPECT_LT(sw.position(), 1.0);
    settle(300);
    EXPECT_DOUBLE_EQ(sw.position(), 1.0);
    key(&sw, Qt::Key_Space);
    EXPECT_FALSE(sw.isChecked());

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&sw);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Wi-Fi"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    sw.setChecked(true);
    EXPECT_TRUE(a->state().checked);
    // setChecked from code puts the position straight at 1.0, unlike the click above.
    EXPECT_DOUBLE_EQ(sw.position(), 1.0); // set from code: no animation
}

TEST_F(ComponentBehaviour, SliderStepsByKeyJumpsToClicksAndShowsItsValueWhileDragged)
{
    SliderShowcase sample;
    showOffscreen(&sample, 400);
    QSlider *stepped = sample.steppedSlider();
    QSlider *continuous = sample.continuousSlider();
    key(stepped, Qt::Key_Right);
    // One Right step on the stepped slider lands on 30, and Home returns it to 0.
    EXPECT_EQ(stepped->value(), 30);
    key(stepped, Qt::Key_Home);
    EXPECT_EQ(stepped->value(), 0);
    // The label follows.
    bool labelled = false;
    for (QLabel *label : sample.findChildren<QLabel *>())
        labelled |= label->text() == QStringLiteral("Slider stepped (0)");
    EXPECT_TRUE(labelled);

    // A press on the track jumps there and, for the stepped slider, shows the value bubble.
    press(stepped, QPoint(stepped->width() / 2, stepped->height() / 2));
    EXPECT_EQ(stepped->value(), 50);
    ValueIndicator *bubble = ValueIndicator::shownFor(stepped);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text(), QStringLiteral("50"));
    move(stepped, QPoint(stepped->width() * 9 / 10, stepped->height() / 2));
    EXPECT_EQ(ValueIndicator::shownFor(stepped)->text(), QString::number(stepped->value()));
    release(stepped, QPoint(stepped->width() * 9 / 10, stepped->height() / 2));
    // Release removes the bubble, so shownFor returns null.
    EXPECT_EQ(ValueIndicator::shownFor(stepped), nullptr);

    // "onlyForDiscrete" (the default): no bubble on the continuous slider...
    press(continuous, QPoint(continuous->width() / 2, continuous->height() / 2));
    EXPECT_EQ(ValueIndicator::shownFor(continuous), nullptr);
    release(continuous, QPoint(continuous->width() / 2, continuous->height() / 2));
    // ...until the rule says always.
    settings.set("sliderShowValueIndicator", "always");
    install();
    press(continuous, QPoint(continuous->width() / 4, continuous->height() / 2));
    ASSERT_NE(ValueIndicator::shownFor(continuous), nullptr);
    EXPECT_EQ(ValueIndicator::shownFor(continuous)->text(),
              SliderShowcase::continuousText(continuous->value()));
    release(continuous, QPoint(continuous->width() / 4, continuous->height() / 2));
}

TEST_F(ComponentBehaviour, SliderRunsFromTheRightInRightToLeft)
{
    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setLayoutDirection(Qt::RightToLeft);
    showOffscreen(&slider, 300);
    // In right-to-left layout the minimum is at the right, so a press 40 pixels from the left of a
    // 300-wide slider gives a value above 80.
    press(&slider, QPoint(40, slider.height() / 2));
    release(&slider, QPoint(40, slider.height() / 2));
    EXPECT_GT(slider.value(), 80);
}

TEST_F(ComponentBehaviour, TextFieldValidatesFloatsItsLabelAndShowsTheHintOnlyWhenFloated)
{
    TextFieldShowcase sample;
    showOffscreen(&sample, 400);
    TextField *field = sample.validatedField();
    const int restHeight = field->sizeHint().height();
    EXPECT_FALSE(field->hasError());
    EXPECT_DOUBLE_EQ(field->labelFloat(), 0.0);
    // At rest the label sits inside the field, so the hint is not yet shown as placeholder.
    EXPECT_TRUE(field->lineEdit()->placeholderText().isEmpty());

    field->setText(QStringLiteral("bob"));
    // "bob" fails the showcase's check. The size hint grows for the error line, and the non-empty
    // text floats the label once its animation settles.
    EXPECT_TRUE(field->hasError());
    EXPECT_EQ(field->errorText(), TextFieldShowcase::kNoAError());
    EXPECT_GT(field->sizeHint().height(), restHeight); // room for the error line
    settle(200);
    EXPECT_DOUBLE_EQ(field->labelFloat(), 1.0);

    field->setText(QStringLiteral("banana"));
    EXPECT_FALSE(field->hasError());
    // Clearing the text lets the label return to rest, since the field does not have focus.
    field->setText(QString());
    settle(200);
    EXPECT_DOUBLE_EQ(field->labelFloat(), 0.0);

    // The field is focused inside an active window; focus alone then floats the label and shows
    // the hint as placeholder.
    sample.activateWindow();
    QApplication::setActiveWindow(&sample);
    field->lineEdit()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    settle(200);
    EXPECT_DOUBLE_EQ(field->labelFloat(), 1.0);
    EXPECT_EQ(field->lineEdit()->placeholderText(), QStringLiteral("Hint: Write something..."));
}

TEST_F(ComponentBehaviour, IconButtonTogglesChangeTheirCaptionsAndTooltips)
{
    IconButtonShowcase icons;
    IconButtonVariantsShowcase variants;
    showOffscreen(&icons);
    showOffscreen(&variants);
    QToolButton *lock = icons.lockButton();
    EXPECT_EQ(lock->toolTip(), QStringLiteral("This is an IconButton\nIn M3 tap to open lock"));
    EXPECT_EQ(MaterialIcon::nameOf(lock->icon()), QStringLiteral("lock"));
    // Clicking toggles the lock, changing both its icon and the wording of its tooltip.
    click(lock, lock->rect().center());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("This is an IconButton\nIn M3 tap to close lock"));
    EXPECT_EQ(MaterialIcon::nameOf(lock->icon()), QStringLiteral("lock_open"));

    // The second tool button in the variants showcase is the filled kind; Space toggles its
    // selection, and the caption beginning with "Filled" follows.
    auto *filled = variants.findChildren<QToolButton *>().at(1);
    EXPECT_EQ(Material::iconButtonKind(filled), Material::IconButtonKind::filled);
    auto caption = [&] {
        for (QLabel *l : variants.findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("Filled")))
                return l->text();
        return QString();
    };
    EXPECT_EQ(caption(), QStringLiteral("Filled\n(not selected)"));
    key(filled, Qt::Key_Space);
    EXPECT_EQ(caption(), QStringLiteral("Filled\n(selected)"));
}

TEST_F(ComponentBehaviour, KeyboardFocusShowsARingThatAMouseFocusDoesNot)
{
    QWidget window;
    auto *first = new QPushButton(QStringLiteral("First"), &window);
    auto *second = new QPushButton(QStringLiteral("Second"), &window);
    second->move(0, 60);
    showOffscreen(&window, 200);
    window.resize(200, 120);
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // Mouse focus on the first button gives a baseline render of the second without a ring. Tab
    // then moves keyboard focus to the second, whose render must differ by more than 0.01.
    first->setFocus(Qt::MouseFocusReason);
    settle(100);
    const QImage plain = render(second);
    key(&window, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    settle(100);
    const QImage focused = render(second);
    EXPECT_GT(pixelDifference(plain, focused), 0.01);
}

TEST_F(ComponentBehaviour, PressStartsAnInkSplashThatFadesAfterRelease)
{
    QPushButton button(QStringLiteral("Ink"));
    showOffscreen(&button, 120);
    const QImage idle = render(&button);
    press(&button, QPoint(20, button.height() / 2));
    // 80 ms after the press, the button's InkController holds a splash and the render differs from
    // the idle image.
    settle(80);
    InkController *ink = InkController::of(&button);
    ASSERT_NE(ink, nullptr);
    EXPECT_TRUE(ink->hasSplashes());
    EXPECT_GT(pixelDifference(idle, render(&button)), 0.0);
    release(&button, QPoint(20, button.height() / 2));
    // 800 ms after release, plus a final event pass, the splash must have faded and been removed.
    settle(800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ink->hasSplashes());
}
