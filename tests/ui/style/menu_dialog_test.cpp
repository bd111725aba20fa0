// Menus, dropdowns, tooltips, progress indicators and dialogs: opening, choosing, results,
// keyboard operation and the look of their popups.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/elevation.h"
#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/circular_progress_indicator.h"
#include "ui/widgets/samples/alert_dialog_showcase.h"
#include "ui/widgets/samples/menu_anchor_showcase.h"
#include "ui/widgets/samples/menu_showcases.h"
#include "ui/widgets/samples/progress_indicator_showcase.h"
#include "ui/widgets/samples/tooltip_showcase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Fixture for this file: helpers to host a sample in an active window, read menus as text, and
// save pictures on request.
class MenusAndDialogs : public MaterialStyleTest
{
protected:
    // Saves a picture for looking at by eye when QUILLARY_UI_DUMP names a folder.
    static void dump(const QImage &image, const QString &name)
    {
        // Writes only when the variable names a folder; otherwise the tests leave no files behind.
        const QString dir = qEnvironmentVariable("QUILLARY_UI_DUMP");
        if (!dir.isEmpty())
            image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }

    // Menu contents as texts, each separator as "-", so a whole menu compares in one expectation.
    static QStringList texts(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

    // A window holding `content`, shown off screen and active.
    std::unique_ptr<QWidget> host(QWidget *content, int width = 480)
    {
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        // Reparenting makes the window own `content`, so it is destroyed with the window the
        // caller holds.
        content->setParent(window.get());
        layout->addWidget(content);
        showOffscreen(window.get(), width);
        // showOffscreen took the height from the layout; the window is then fixed at 400 tall.
        window->resize(width, 400);
        // Made the active window so focus and key presses reach its widgets; setActiveWindow also
        // sets it in the application directly.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
        return window;
    }
};

} // namespace

TEST_F(MenusAndDialogs, PopupMenusHoldTheirItemsAndChoosingTriggersThem)
{
    // Created without a parent; host gives it to the window.
    auto *sample = new PopupMenuButtonsShowcase();
    auto window = host(sample);
    QMenu *options = sample->optionsButton()->menu();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(texts(options),
              (QStringList {"Option 1", "Option 2", "Option 3", "Option 4", "Option 5"}));
    EXPECT_EQ(texts(sample->listButton()->menu()),
              (QStringList {"Alarm", "Wood cabin", "Surveillance", "Water damage"}));

    QString chosen;
    // Records the text of whichever action the menu triggers.
    QObject::connect(options, &QMenu::triggered, [&](QAction *a) { chosen = a->text(); });
    options->popup(window->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(options->isVisible());
    const QImage panel = options->grab().toImage();
    dump(panel, QStringLiteral("popup_menu"));
    // Rounded, translucent corners around an opaque panel in the theme's popup colour.
    EXPECT_EQ(qAlpha(panel.pixel(0, 0)), 0);
    const QColor middle = panel.pixelColor(panel.width() / 2, panel.height() / 2);
    EXPECT_EQ(middle.alpha(), 255);
    // Keyboard: Down twice, Return chooses the second option.
    QTest::keyClick(options, Qt::Key_Down);
    QTest::keyClick(options, Qt::Key_Down);
    QTest::keyClick(options, Qt::Key_Return);
    EXPECT_EQ(chosen, QStringLiteral("Option 2"));
    // Choosing an item closes the menu.
    EXPECT_FALSE(options->isVisible());
}

TEST_F(MenusAndDialogs, MenuRadiusAndColourFollowTheTheme)
{
    QMenu menu;
    // Marked as a popup menu, so it paints with the popup menu theme.
    Material::setMenuKind(&menu, Material::MenuKind::popup);
    menu.addAction(QStringLiteral("Option 1"));
    menu.addAction(QStringLiteral("Option 2"));
    // Each paint opens the menu at the origin, grabs it and hides it again, so before and after
    // show the same menu.
    auto paintMenu = [&] {
        menu.popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        QImage image = menu.grab().toImage();
        menu.hide();
        return image;
    };
    const QImage before = paintMenu();
    settings.set("popupMenuBorderRadius", "16");
    settings.set("popupMenuSchemeColor", "tertiaryContainer");
    // Changed settings take effect only when the theme is installed again.
    install();
    const QImage after = paintMenu();
    dump(after, QStringLiteral("popup_menu_themed"));
    // Beside the text, inside the panel: the popup colour tinted for its elevation.
    const auto &t = Theme::current().popupMenuTheme;
    // The expected colour is the panel colour tinted by the elevation overlay, as Elevation
    // computes it.
    const QColor expected = Elevation::surfaceColor(Theme::current(), t.backgroundColor,
                                                    t.surfaceTintColor, t.elevation);
    // Twenty pixels in from the right edge at mid height lies inside the panel beside the text;
    // the summed channel difference may be at most 3.
    const QColor side = after.pixelColor(after.width() - 20, after.height() / 2);
    EXPECT_LE(std::abs(side.red() - expected.red()) + std::abs(side.green() - expected.green())
                  + std::abs(side.blue() - expected.blue()),
              3);
    // Over 10% of pixels must change, showing the radius and colour settings took effect.
    EXPECT_GT(pixelDifference(before, after), 0.1);
}

TEST_F(MenusAndDialogs, DropdownsOpenAndChooseByKeyboard)
{
    auto *button = new DropDownButtonShowcase();
    auto *field = new DropdownButtonFormFieldShowcase();
    auto *menu = new DropDownMenuShowcase();
    auto *column = new QWidget();
    auto *layout = new QVBoxLayout(column);
    layout->addWidget(button);
    layout->addWidget(field);
    layout->addWidget(menu);
    auto window = host(column);
    // Index 7 is the eighth item.
    EXPECT_EQ(button->comboBox()->itemText(7), QStringLiteral("8 DropdownButton"));
    EXPECT_EQ(field->comboBox()->itemText(0), QStringLiteral("1 DropdownButtonFormField"));
    EXPECT_EQ(menu->comboBox()->currentText(), QStringLiteral("one"));

    QComboBox *combo = field->comboBox();
    // Focused first, as if reached by Tab, before the popup is opened.
    combo->setFocus(Qt::TabFocusReason);
    combo->showPopup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(combo->view()->isVisible());
    dump(combo->view()->window()->grab().toImage(), QStringLiteral("dropdown_popup"));
    // The list shows every choice, and its panel is as wide as the field (aligned dropdown).
    const int listHeight = combo->view()->height();
    // The list is at least as tall as one row times the number of choices, so every choice fits
    // without scrolling.
    EXPECT_GE(listHeight, combo->view()->sizeHintForRow(0) * combo->count());
    const QPoint panelLeft = combo->view()->mapToGlobal(QPoint(0, 0));
    // Aligned dropdown: the popup's left edge meets the field's left edge.
    EXPECT_EQ(panelLeft.x(), combo->mapToGlobal(QPoint(0, 0)).x());
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    // Two Downs and Return pick index 2, and choosing closes the list.
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_FALSE(combo->view()->isVisible());
    // Not aligned: the panel reaches past the field on both sides.
    settings.set("alignedDropdown", "false");
    install();
    combo->showPopup();
    QCoreApplication::processEvents();
    // Not aligned, the popup starts left of the field and is wider than it.
    EXPECT_LT(combo->view()->mapToGlobal(QPoint(0, 0)).x(), combo->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_GT(combo->view()->width(), combo->width());
    combo->hidePopup();
    // Closed, arrow keys step through the choices.
    QTest::keyClick(button->comboBox(), Qt::Key_Down);
    EXPECT_EQ(button->comboBox()->currentIndex(), 1);
}

// A dropdown whose popup was made takes theme changes without making a menu each time, and its
// popup still opens as a menu-like list: every choice, the current one marked, painted like the
// popup of a dropdown made under the new theme.
TEST_F(MenusAndDialogs, DropdownPopupAfterPaletteChangesShowsItsChoicesAndTheCurrentOne)
{
    const QStringList choices = {"one", "two", "three", "four"};
    // Each combo gets the same choices with the given one current, so two combos can be compared.
    const auto makeCombo = [&](int current) {
        auto *combo = new QComboBox();
        combo->addItems(choices);
        combo->setCurrentIndex(current);
        return combo;
    };
    // Catches any menu polished while a palette change goes round.
    struct MenuWatch : QObject
    {
        bool menuMade = false;
        // Polish of a QMenu is taken as a menu being made; returning false lets every event
        // through.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Polish && qobject_cast<QMenu *>(watched))
                menuMade = true;
            return false;
        }
    };
    // Away from the screen's edges, which would push the popup off the field.
    const auto place = [](QWidget *window) {
        // Moved so the popup has room below and above the field.
        window->move(0, 200);
        QCoreApplication::processEvents();
    };
    const auto openPopup = [](QComboBox *combo) {
        combo->showPopup();
        QCoreApplication::processEvents();
        // Grabs the list view itself, not its panel window.
        return combo->view()->grab().toImage();
    };
    struct Change
    {
        const char *what;
        SettingList settings;
        bool dark;
    };
    // Applied in order, each on top of the last: dark, a different scheme while still dark, then
    // light again.
    const Change changes[] = {
        {"dark mode", {}, true},
        {"another scheme", {{"schemeIndex", "4"}}, true},
        {"light mode", {}, false},
    };
    install(false);
    QComboBox *combo = makeCombo(2);
    auto window = host(combo);
    place(window.get());
    // Opened once before the changes, so the popup already exists when the themes change.
    openPopup(combo);
    combo->hidePopup();
    for (const Change &change : changes) {
        for (const auto &[key, value] : change.settings)
            settings.set(QString::fromLatin1(key), QString::fromLatin1(value));
        MenuWatch watch;
        // The filter is installed only around install, so it sees only menus polished by the theme
        // change.
        qApp->installEventFilter(&watch);
        install(change.dark);
        qApp->removeEventFilter(&watch);
        EXPECT_FALSE(watch.menuMade) << change.what;

        const QImage popup = openPopup(combo);
        QAbstractItemView *view = combo->view();
        ASSERT_TRUE(view->isVisible()) << change.what;
        // Menu-like: rows drawn as menu entries; every choice there, the current one marked and
        // in sight.
        EXPECT_TRUE(combo->itemDelegate()->inherits("QComboMenuDelegate")) << change.what;
        ASSERT_EQ(view->model()->rowCount(), int(choices.size())) << change.what;
        for (int row = 0; row < choices.size(); ++row)
            EXPECT_EQ(view->model()->index(row, 0).data().toString(), choices[row]) << change.what;
        EXPECT_EQ(view->currentIndex().row(), 2) << change.what;
        // The current row's rectangle overlaps the viewport, so it is in sight.
        EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())))
            << change.what;
        // The popup follows the application's palette as a menu does.
        QWidget *panel = view->parentWidget();
        // The panel holds no palette of its own, so its text colour is the application's.
        EXPECT_FALSE(panel->testAttribute(Qt::WA_SetPalette)) << change.what;
        EXPECT_EQ(panel->palette().color(QPalette::Text),
                  QApplication::palette().color(QPalette::Text))
            << change.what;
        combo->hidePopup();

        // A new combo in a new window, made under the current theme; both are destroyed at the end
        // of each pass.
        QComboBox *fresh = makeCombo(2);
        auto freshWindow = host(fresh);
        place(freshWindow.get());
        // Opened once before, as the first one was.
        openPopup(fresh);
        fresh->hidePopup();
        const QImage freshPopup = openPopup(fresh);
        EXPECT_EQ(popup.size(), freshPopup.size()) << change.what;
        // The two popups must match pixel for pixel.
        EXPECT_EQ(pixelDifference(popup, freshPopup), 0.0) << change.what;
        fresh->hidePopup();
    }
}

// A dropdown's popup opens the same way every time: the panel at the same place and size as at
// its first opening, with every choice in sight, aligned to the field or reaching past it, with
// the first, a middle or the last choice current.
TEST_F(MenusAndDialogs, DropdownPopupOpensAtTheSamePlaceAndSizeEveryTime)
{
    struct Case
    {
        bool aligned;
        int current;
    };
    const QStringList choices = {"one", "two", "three", "four"};
    install(false);
    // Both alignments, each with two different current choices: first, middle, last and a second
    // one.
    for (const Case &c : {Case {true, 0}, Case {true, 2}, Case {false, 3}, Case {false, 1}}) {
        settings.set("alignedDropdown", c.aligned ? "true" : "false");
        // Reinstalled so the alignment setting takes effect for this case.
        install(false);
        const std::string what = std::string(c.aligned ? "aligned" : "not aligned") + ", current "
            + std::to_string(c.current);
        // A new combo per case, owned by the window that is destroyed at the end of the pass.
        auto *combo = new QComboBox();
        combo->addItems(choices);
        combo->setCurrentIndex(c.current);
        auto window = host(combo);
        // Away from the screen's edges, which would push the popup.
        window->move(100, 200);
        QCoreApplication::processEvents();
        QRect first;
        // Three openings per case, each compared against the first.
        for (int opening = 1; opening <= 3; ++opening) {
            combo->showPopup();
            QCoreApplication::processEvents();
            QAbstractItemView *view = combo->view();
            ASSERT_TRUE(view->isVisible()) << what << ", opening " << opening;
            // The geometry of the popup's own window, in screen coordinates.
            const QRect panel = view->window()->geometry();
            if (opening == 1)
                first = panel;
            // Rectangles are compared as "x,y wxh" text, so a failure prints readable values.
            const auto text = [](const QRect &r) {
                return QStringLiteral("%1,%2 %3x%4")
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .toStdString();
            };
            EXPECT_EQ(text(panel), text(first)) << what << ", opening " << opening;
            for (int row = 0; row < choices.size(); ++row) {
                const QRect shown = view->visualRect(view->model()->index(row, 0));
                // Every row's rectangle lies wholly inside the viewport.
                EXPECT_TRUE(view->viewport()->rect().contains(shown))
                    << what << ", opening " << opening << ", row " << row;
            }
            combo->hidePopup();
            // Events are handled after hiding, so the popup has closed before it reopens.
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(MenusAndDialogs, MenuAnchorEntriesActAndItsShortcutsWork)
{
    auto *column = new QWidget();
    auto *layout = new QVBoxLayout(column);
    auto *first = new MenuAnchorShowcase();
    auto *second = new MenuAnchorShowcase();
    layout->addWidget(first);
    layout->addWidget(second);
    auto window = host(column);

    // Held in unique_ptr so the built menu is deleted at the end of the test.
    std::unique_ptr<QMenu> menu(first->buildMenu());
    EXPECT_EQ(texts(menu.get()), (QStringList {"About", "Disabled item", "Show Message", "Color"}));
    // Index 1 is "Disabled item".
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());
    EXPECT_EQ(texts(menu->actions().at(3)->menu()), (QStringList {"Red", "Green", "Blue"}));
    EXPECT_EQ(menu->actions().at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    // Triggers "Show Message" directly, as choosing it from the menu would.
    menu->actions().at(2)->trigger();
    EXPECT_TRUE(first->messageShown());
    EXPECT_EQ(first->lastSelection(), QStringLiteral("Show Message"));
    bool cool = false;
    for (QLabel *label : first->findChildren<QLabel *>())
        cool |= label->text() == QStringLiteral("The M3 MenuAnchor is cool!");
    EXPECT_TRUE(cool);
    // A menu built again reflects the new state: the entry now reads "Hide Message".
    std::unique_ptr<QMenu> again(first->buildMenu());
    EXPECT_EQ(again->actions().at(2)->text(), QStringLiteral("Hide Message"));

    // Only the first sample in the window registers the five shortcuts.
    EXPECT_EQ(window->findChildren<QShortcut *>().size(), 5);
    // Ctrl+H hides the message on the first sample; Ctrl+G then selects Green there while the
    // second sample stays untouched.
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(first->messageShown());
    EXPECT_EQ(first->lastSelection(), QStringLiteral("Hide Message"));
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(first->lastSelection(), QStringLiteral("Green"));
    EXPECT_EQ(second->lastSelection(), QString());

    // "About" opens the about dialog of "MenuAnchor Demo".
    first->activate(MenuEntry::about);
    // The about dialog appears as a child of the window.
    auto *about = window->findChild<AlertDialog *>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title(), QStringLiteral("MenuAnchor Demo"));
    about->finish(-1);
}

TEST_F(MenusAndDialogs, MenuBarHasTheFileMenu)
{
    auto *sample = new MenuBarShowcase();
    auto window = host(sample);
    const QList<QAction *> top = sample->menuBar()->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top.at(0)->text(), QStringLiteral("File"));
    EXPECT_EQ(texts(top.at(0)->menu()),
              (QStringList {"Minify!", "Italic!", "Bold!", "Quit!", "Load!", "Saved!"}));
}

TEST_F(MenusAndDialogs, AlertDialogReturnsTheChosenActionAndKeepsFocusInside)
{
    auto *sample = new AlertDialogShowcase();
    auto window = host(sample, 640);
    // The click opens the dialog; settle runs its opening fade.
    QTest::mouseClick(sample->showButton(), Qt::LeftButton);
    settle(); // the opening fade
    auto *dialog = window->findChild<AlertDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title(), QStringLiteral("Allow location services"));
    ASSERT_EQ(dialog->actionButtons().size(), 2);
    EXPECT_EQ(dialog->actionButtons().at(0)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->actionButtons().at(1)->text(), QStringLiteral("Allow"));
    dump(window->grab().toImage(), QStringLiteral("alert_dialog"));

    // Tab cycles between the two actions only.
    QWidget *start = QApplication::focusWidget();
    ASSERT_TRUE(dialog->actionButtons().contains(start));
    QTest::keyClick(start, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    EXPECT_NE(next, start);
    EXPECT_TRUE(dialog->actionButtons().contains(next));
    // A second Tab returns to the start, so focus never leaves the two actions.
    QTest::keyClick(next, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), start);

    // Choosing "Allow", the second action, gives result 1 once the fade-out ends.
    QTest::mouseClick(dialog->actionButtons().at(1), Qt::LeftButton);
    settle(); // the result comes once the dialog has faded out
    EXPECT_EQ(sample->lastResult(), 1);
    // The closed dialog is deleted on deferred delete; handling those now makes findChild return
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<AlertDialog *>(), nullptr);

    // Esc dismisses; Material 2 spells the actions in capitals.
    settings.set("useMaterial3", "false");
    install();
    QTest::mouseClick(sample->showButton(), Qt::LeftButton);
    settle();
    dialog = window->findChild<AlertDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->actionButtons().at(0)->text(), QStringLiteral("CANCEL"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(sample->lastResult(), -1);
}

TEST_F(MenusAndDialogs, TooltipsShowTheirTextAfterTheWidgetsOwnWait)
{
    auto *sample = new TooltipShowcase();
    auto window = host(sample);
    QLabel *two = nullptr;
    for (QLabel *label : sample->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("Text with two row tooltip"))
            two = label;
    ASSERT_NE(two, nullptr);
    // A ToolTip help event sent at the label's centre asks for the tooltip at once.
    QHelpEvent help(QEvent::ToolTip, two->rect().center(), two->mapToGlobal(two->rect().center()));
    QApplication::sendEvent(two, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Tooltips can have\ntwo rows"));
    // Hidden so the tooltip does not stay up into later tests.
    QToolTip::hideText();
}

TEST_F(MenusAndDialogs, PlayButtonRunsAndStopsBothIndicators)
{
    auto *sample = new ProgressIndicatorShowcase();
    auto window = host(sample);
    // Before play, the circular indicator shows 0.55 and the linear bar runs to 100.
    EXPECT_EQ(sample->circular()->value(), std::optional<qreal>(0.55));
    EXPECT_EQ(sample->linear()->maximum(), 100);
    QTest::mouseClick(sample->playButton(), Qt::LeftButton);
    EXPECT_FALSE(sample->circular()->value().has_value());
    // A maximum of 0 puts the progress bar in its busy mode.
    EXPECT_EQ(sample->linear()->maximum(), 0); // indeterminate
    // Running indicators move.
    const QImage a = render(sample->circular());
    // Advancing 300 ms on the manual clock must change the running indicator's pixels.
    settle(300);
    EXPECT_GT(pixelDifference(a, render(sample->circular())), 0.0);
    // Space on the play button stops both, and the circular value returns to 0.55.
    QTest::keyClick(sample->playButton(), Qt::Key_Space);
    EXPECT_EQ(sample->circular()->value(), std::optional<qreal>(0.55));
}
