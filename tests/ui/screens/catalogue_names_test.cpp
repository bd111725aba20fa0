// Accessible names and descriptions that come from the translation catalogue: one control of
// each family, read in English, then in Arabic and Spanish after a change of language, without
// building the control again.

#include "core/codegen_loader.h"
#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/calendar/calendar_widget.h"
#include "ui/screens/crypto_dashboard/swap_button.h"
#include "ui/screens/toasts/toast_preview.h"
#include "ui/shell/language_menu_button.h"
#include "ui/shell/notification_bell.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/navigation/drawer.h"
#include "ui/widgets/pager/pager.h"
#include "ui/widgets/surfaces/material_chip.h"
#include "ui/widgets/surfaces/sheet_drag_handle.h"
#include "ui/widgets/table/row_check_boxes.h"
#include "ui/widgets/table/row_selection.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// Installs the catalogue for `language`, loaded from assets/translations through CodegenLoader. If
// nothing loads, an empty map is installed in its place.
void useCatalogue(const QString &language)
{
    const LocaleCode locale {language, {}, {}};
    Localization::instance().setTranslations(
        locale,
        CodegenLoader::load(QStringLiteral("assets/translations"), locale).value_or(QVariantMap()));
}

// Builds the control under `root` (kept alive by the test) and gives the one to read.
using Build = std::function<QWidget *(QWidget *root)>;

// One parameter set per control family. `family` names the test instance, `build` makes the
// control, `text` selects which accessible text is read, and `english` is the expected English
// value.
struct Case
{
    const char *family;
    Build build;
    QAccessible::Text text;
    const char *english;
};

// Builds a two-by-two table with row IDs INV-1 and INV-2, puts check boxes in column 0, and
// returns the select-all box. Everything is parented under `root`.
QWidget *tableSelectAll(QWidget *root)
{
    auto *view = new QTableView(root);
    auto *model = new QStandardItemModel(2, 2, view);
    view->setModel(model);
    auto *selection = new RowSelection({QStringLiteral("INV-1"), QStringLiteral("INV-2")}, view);
    auto *boxes = new RowCheckBoxes(view, 0, selection);
    return boxes->selectAllBox();
}

// Same table as above, but returns the box for row 1, whose ID is INV-2, so its English name is
// "Select INV-2".
QWidget *tableRow(QWidget *root)
{
    auto *view = new QTableView(root);
    auto *model = new QStandardItemModel(2, 2, view);
    view->setModel(model);
    auto *selection = new RowSelection({QStringLiteral("INV-1"), QStringLiteral("INV-2")}, view);
    auto *boxes = new RowCheckBoxes(view, 0, selection);
    return boxes->rowBox(1);
}

// Finds the calendar's back button by its English accessible name. SetUp installs English first so
// the search can match. If no button matches, the function returns nullptr and the test's ASSERT
// stops that case.
QWidget *calendarBack(QWidget *root)
{
    auto *calendar = new CalendarWidget(ScreenType::desktop, root);
    for (auto *button : calendar->findChildren<QAbstractButton *>())
        if (button->accessibleName() == QLatin1String("Back"))
            return button;
    return nullptr;
}

// One control for each family that reads its text from the catalogue. Some cases check the Name
// and others the Description.
const Case kCases[] = {
    {"shell", [](QWidget *root) -> QWidget * { return new NotificationBell(3, root); },
     QAccessible::Name, "Notifications"},
    {"language", [](QWidget *root) -> QWidget * { return new LanguageMenuButton(root); },
     QAccessible::Name, "Language: English"},
    {"pager", [](QWidget *root) -> QWidget * { return (new Pager(4, root))->nextButton(); },
     QAccessible::Name, "Next page"},
    {"table", tableSelectAll, QAccessible::Name, "Select all"},
    {"table row", tableRow, QAccessible::Name, "Select INV-2"},
    {"navigation", [](QWidget *root) -> QWidget * { return new Drawer(root); }, QAccessible::Name,
     "Drawer"},
    {"sheet handle",
     [](QWidget *root) -> QWidget * {
         return new SheetDragHandle(SheetDragHandle::Look::drag, root);
     },
     QAccessible::Description, "Drag down or press to close"},
    {"chip",
     [](QWidget *root) -> QWidget * {
         return new MaterialChip(MaterialChip::Kind::input, QStringLiteral("Tag"), root);
     },
     QAccessible::Description, "Press Delete to remove"},
    {"picker", [](QWidget *root) -> QWidget * { return new CalendarMonthView(root); },
     QAccessible::Name, "Calendar"},
    {"crypto", [](QWidget *root) -> QWidget * { return new SwapButton(root); }, QAccessible::Name,
     "Swap currencies"},
    {"toast",
     [](QWidget *root) -> QWidget * {
         return new ToastPreview(ToastType::warning, ToastStyle::flat, false,
                                 QStringLiteral("Careful"), root);
     },
     QAccessible::Name, "Show warning toast"},
    {"calendar", calendarBack, QAccessible::Name, "Back"},
};

// Returns an empty string when the widget has no accessible interface, so a missing interface
// fails the English comparison.
QString textOf(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(text) : QString();
}

// Both SetUp and TearDown install English. Each case therefore builds in English, and a failed
// case cannot leave another language behind for the next one.
class CatalogueNames : public ScreenTest, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        useCatalogue(QStringLiteral("en"));
    }
    void TearDown() override
    {
        useCatalogue(QStringLiteral("en"));
        ScreenTest::TearDown();
    }
};

// The stack `root` owns everything `build` creates, so the control lives until the test ends.
TEST_P(CatalogueNames, FollowTheLanguage)
{
    const Case &c = GetParam();
    QWidget root;
    QWidget *control = c.build(&root);
    ASSERT_NE(control, nullptr);
    const QString english = QString::fromUtf8(c.english);
    EXPECT_EQ(textOf(control, c.text), english);

    QStringList seen {english};
    // After each switch, with no rebuild, the text must be present, must differ from English and
    // from the language before it, and must not be a raw a11y. key.
    for (const char *language : {"ar", "es"}) {
        useCatalogue(QString::fromLatin1(language));
        const QString text = textOf(control, c.text);
        EXPECT_FALSE(text.isEmpty()) << language;
        EXPECT_FALSE(seen.contains(text)) << language << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("a11y."))) << "raw key " << text.toStdString();
        seen << text;
    }
    // For the row case, the row ID must survive translation; this checks the last language seen,
    // Spanish.
    if (english.contains(QLatin1String("INV-2")))
        EXPECT_TRUE(seen.last().contains(QLatin1String("INV-2"))) << seen.last().toStdString();

    // Switching back must restore the exact English text, proving the same control follows the
    // language both ways.
    useCatalogue(QStringLiteral("en"));
    EXPECT_EQ(textOf(control, c.text), english) << "back to English";
}

// Test names come from the family names, with spaces turned into underscores, because gtest allows
// only letters, digits and underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(Families, CatalogueNames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             QString name = QString::fromLatin1(info.param.family);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

} // namespace
