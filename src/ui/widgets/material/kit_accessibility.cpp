/*
 * Supplies accessibility interfaces for two custom widgets through a factory that Qt's
 * accessibility system calls with a class name. MaterialSwitch is exposed as a checkable check box
 * whose single toggle action clicks it. RangeSlider is exposed as a slider whose current value is
 * the thumb that has the keyboard, while its value text gives both ends. install registers the
 * factory once per process.
 */
#include "ui/widgets/material/kit_accessibility.h"

#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/material/range_slider.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class SwitchAccessible : public QAccessibleWidget
{
public:
    explicit SwitchAccessible(MaterialSwitch *w)
        : QAccessibleWidget(w, QAccessible::CheckBox)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // Without an explicit accessible name, the switch is named by its own button text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        // The action is ignored on a disabled switch, so assistive tools cannot toggle it.
        if (name == toggleAction() && button()->isEnabled())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        return {QStringLiteral("Space")};
    }

private:
    MaterialSwitch *button() const { return static_cast<MaterialSwitch *>(widget()); }
};

class RangeSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RangeSliderAccessible(RangeSlider *w)
        : QAccessibleWidget(w, QAccessible::Slider)
    { }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return slider()->valueText(slider()->low()) + QStringLiteral(" – ")
                + slider()->valueText(slider()->high());
        return QAccessibleWidget::text(t);
    }
    // The value of the thumb that has the keyboard.
    QVariant currentValue() const override
    {
        return slider()->focusedThumb() == 0 ? slider()->low() : slider()->high();
    }
    void setCurrentValue(const QVariant &value) override
    {
        const int v = value.toInt();
        // Only the focused thumb moves, clamped against the other so they never cross: with low 20
        // and high 80, setting 90 on the low thumb gives 80.
        if (slider()->focusedThumb() == 0)
            slider()->setValues(qMin(v, slider()->high()), slider()->high());
        else
            slider()->setValues(slider()->low(), qMax(v, slider()->low()));
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    // A step of zero is reported as 1.
    QVariant minimumStepSize() const override { return qMax(1, slider()->step()); }

private:
    RangeSlider *slider() const { return static_cast<RangeSlider *>(widget()); }
};

// Matching is by class name only; nullptr leaves any other object to the remaining factories.
QAccessibleInterface *kitAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("MaterialSwitch"))
        return new SwitchAccessible(static_cast<MaterialSwitch *>(object));
    if (className == QLatin1String("RangeSlider"))
        return new RangeSliderAccessible(static_cast<RangeSlider *>(object));
    return nullptr;
}

} // namespace

void KitAccessibility::install()
{
    // The static's initializer runs only on the first call, so repeated install calls never
    // register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(kitAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}
