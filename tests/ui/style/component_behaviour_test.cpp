// Behaviour of the first components: toggling, keyboard operation, slider steps and value
// indicator, text-field states, sizes that follow density and tap target, accessibility.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/component_look.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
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

namespace {
class ComponentBehaviour : public MaterialStyleTest
{
};

QSize sizeOf(QWidget *w)
{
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
        button.resize(sizeOf(&button));
        QStyleOptionButton option;
        option.initFrom(&button);
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    };
    settings.set("visualDensity", "standard");
    install();
    EXPECT_EQ(container().height(), 40);
    const int standardHeight = sizeOf(&button).height();
    settings.set("visualDensity", "compact");
    install();
    EXPECT_EQ(container().height(), 32);
    EXPECT_EQ(sizeOf(&button).height(), standardHeight - 8);
    settings.set("tapTargetSize", "padded");
    install();
    EXPECT_EQ(sizeOf(&button).height(), 48);
    EXPECT_EQ(container().height(), 32); // the target grows, the container does not
}

TEST_F(ComponentBehaviour, CheckBoxTogglesByClickAndSpaceAndTristateCycles)
{
    QCheckBox box;
    box.setTristate(true);
    showOffscreen(&box, 60);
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
    EXPECT_DOUBLE_EQ(sw.position(), 1.0); // set from code: no animation
}

TEST_F(ComponentBehaviour, SliderStepsByKeyJumpsToClicksAndShowsItsValueWhileDragged)
{
    SliderShowcase sample;
    showOffscreen(&sample, 400);
    QSlider *stepped = sample.steppedSlider();
    QSlider *continuous = sample.continuousSlider();
    key(stepped, Qt::Key_Right);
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
    EXPECT_TRUE(field->lineEdit()->placeholderText().isEmpty());

    field->setText(QStringLiteral("bob"));
    EXPECT_TRUE(field->hasError());
    EXPECT_EQ(field->errorText(), TextFieldShowcase::kNoAError());
    EXPECT_GT(field->sizeHint().height(), restHeight); // room for the error line
    settle(200);
    EXPECT_DOUBLE_EQ(field->labelFloat(), 1.0);

    field->setText(QStringLiteral("banana"));
    EXPECT_FALSE(field->hasError());
    field->setText(QString());
    settle(200);
    EXPECT_DOUBLE_EQ(field->labelFloat(), 0.0);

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
    click(lock, lock->rect().center());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("This is an IconButton\nIn M3 tap to close lock"));
    EXPECT_EQ(MaterialIcon::nameOf(lock->icon()), QStringLiteral("lock_open"));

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
    settle(80);
    InkController *ink = InkController::of(&button);
    ASSERT_NE(ink, nullptr);
    EXPECT_TRUE(ink->hasSplashes());
    EXPECT_GT(pixelDifference(idle, render(&button)), 0.0);
    release(&button, QPoint(20, button.height() / 2));
    settle(800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ink->hasSplashes());
}
