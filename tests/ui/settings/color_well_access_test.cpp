// The colour well of a settings row without the mouse: a Tab stop that draws the focus ring,
// opened by Return, Enter, Space or the press action of the button assistive technology meets,
// named after what it does for its row.

#include "core/localization.h"
#include "tests/ui/style/focus_ring_probe.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/settings/controls/color_picker_ink_well_dialog.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/widgets/material/alert_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// The row's title, which the well's accessible name ends with.
const QString kTitle = QStringLiteral("Neutrals seed, surfaces blend and SurfaceTint color");

class ColorWellAccess : public MaterialStyleTest
{
protected:
    // Puts buttons before and after the well, so keyboard focus can reach it by Tab from one side
    // and by Shift+Tab from the other.
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        // The locale is set first so the accessible name is the English text the tests expect.
        Localization::instance().setLocale(LocaleCode::fromName(QStringLiteral("en")));
        auto *column = new QVBoxLayout(&window);
        column->addWidget(new QPushButton(QStringLiteral("Before"), &window));
        auto *row = new ListTileReveal();
        row->setTitle(kTitle);
        row->setSubtitle(QStringLiteral("#6750A4"));
        // The row is handed to the well, not to the layout; only the well and the two buttons go
        // into the column.
        well = new ColorPickerInkWellDialog(row, &window);
        well->setColor(QColor(0x67, 0x50, 0xa4));
        column->addWidget(well);
        column->addWidget(new QPushButton(QStringLiteral("After"), &window));
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(600, 240);
        window.show();
        // Making the window active lets key clicks and focus changes reach it, although it is
        // never on screen.
        QApplication::setActiveWindow(&window);
        settle();
    }
    void TearDown() override
    {
        closePicker();
        MaterialStyleTest::TearDown();
    }

    // Closes an open picker as Cancel would and lets it fade out.
    void closePicker()
    {
        // Walks up from the picker through its parents to the enclosing AlertDialog. With no
        // picker open, the loop does nothing and only the settle runs.
        for (QObject *o = well->picker(); o; o = o->parent())
            if (auto *dialog = qobject_cast<AlertDialog *>(o)) {
                dialog->finish(0);
                break;
            }
        settle();
    }

    QWidget window;
    ColorPickerInkWellDialog *well = nullptr;
};

TEST_F(ColorWellAccess, KeyboardFocusDrawsTheRing)
{
    const FocusRingProbe::Renders r = FocusRingProbe::byKeyboard(well);
    ASSERT_TRUE(r.reached) << "Tab and Shift+Tab bring the focus to the well";
    EXPECT_TRUE(
        FocusRingProbe::showsNewOutline(r.unfocused, r.focused, FocusRingProbe::ringColor()));
}

TEST_F(ColorWellAccess, KeysAndThePressActionOpenThePicker)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(well);
    ASSERT_NE(iface, nullptr);
    // Each way of acting on the well and whether it should open the picker: the three keys and the
    // press action do, a letter and Ctrl+Return do not.
    const struct
    {
        const char *way;
        std::function<void()> act;
        bool opens;
    } ways[] = {
        {"Return", [&] { QTest::keyClick(well, Qt::Key_Return); }, true},
        {"Enter", [&] { QTest::keyClick(well, Qt::Key_Enter, Qt::KeypadModifier); }, true},
        {"Space", [&] { QTest::keyClick(well, Qt::Key_Space); }, true},
        {"press action",
         [&] { iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
         true},
        {"a letter", [&] { QTest::keyClick(well, Qt::Key_A); }, false},
        {"Ctrl+Return", [&] { QTest::keyClick(well, Qt::Key_Return, Qt::ControlModifier); }, false},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        // Focus is given back before each way, since an opened picker may have taken it.
        well->setFocus(Qt::TabFocusReason);
        w.act();
        EXPECT_EQ(well->picker() != nullptr, w.opens);
        // Each way must start with no picker, so a way that opens nothing cannot pass on a picker
        // left by the way before.
        closePicker();
        EXPECT_EQ(well->picker(), nullptr) << "closed before the next way";
    }
}

TEST_F(ColorWellAccess, ReadersMeetAButtonNamedForItsRow)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(well);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Pick a color for ") + kTitle);
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(iface->state().focusable);
    // A disabled well offers no press.
    well->setEnabled(false);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // Asked for a press anyway, a disabled well still opens nothing.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(well->picker(), nullptr);
}

} // namespace
