// What the showcase screens hold and do beyond their frame: the Material Widget column's
// sections in order, the bottom sheets of the ModelWidget screen, the LoadersWidget sections and
// the navigation rail's height on the TabWidget screen.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/material_widget/material_widget_screen.h"
#include "ui/screens/modals/model_widget_screen.h"
#include "ui/screens/others/other_widget_screen.h"
#include "ui/screens/tabs/tab_widget_screen.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/navigation_rail_showcase.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/samples/showcase_material.h"
#include "ui/widgets/surfaces/bottom_sheet.h"
#include "ui/widgets/surfaces/bottom_sheet_modal_showcase.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"
#include "ui/widgets/surfaces/persistent_bottom_sheet.h"
#include "ui/widgets/surfaces/primary_text_theme_showcase.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Adds two lookup helpers for the tests in this file.
class ShowcaseContent : public ScreenTest
{
protected:
    // The rail sample has no meta-object of its own: find it by its C++ type.
    static QList<NavigationRailShowcase *> railsIn(QWidget *screen)
    {
        QList<NavigationRailShowcase *> rails;
        // findChildren searches at every depth, so a rail nested anywhere inside the screen is
        // found. The tests' count checks then also catch a duplicated rail.
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            if (auto *rail = dynamic_cast<NavigationRailShowcase *>(w))
                rails << rail;
        }
        return rails;
    }

    // Texts of the labels laid out directly in `widget`'s column, top to bottom.
    static QStringList columnLabels(QWidget *widget)
    {
        QStringList texts;
        // The widget must have a layout; there is no check for null here.
        QLayout *layout = widget->layout();
        for (int i = 0; i < layout->count(); ++i) {
            // Only items directly in this layout are read, and only ThemedLabels count. Labels
            // inside nested layouts or child widgets are skipped.
            if (auto *label = qobject_cast<ThemedLabel *>(layout->itemAt(i)->widget()))
                texts << label->text();
        }
        return texts;
    }
};

} // namespace

TEST_F(ShowcaseContent, MaterialWidgetListsItsSectionsInOrder)
{
    auto *screen = open<MaterialWidgetScreen>({1440, 900});
    // This screen shows its sections in a single showcase column instead of in cards, so its card
    // list is empty.
    EXPECT_TRUE(screen->inside()->cards().isEmpty());
    const QStringList expected {
        "Material Buttons",
        "ToggleButtons and SegmentedButton",
        "FloatingActionButton and Chip",
        "Switch, Checkbox and Radio",
        "Icon",
        "IconButton",
        "CircleAvatar",
        "Tooltip",
        "ProgressIndicator",
        "Slider and RangeSlider",
        "TextField with InputDecorator",
        "PopupMenuButton and DropdownButtons",
        "Dropdown Menus and MenuBar",
        "AppBar and TabBar",
        "BottomAppBar and SearchBar",
        "Navigation Components",
        "Dialogs",
        "BottomSheet",
        "SnackBar and MaterialBanner",
        "Card",
        "Material",
        "All List Tiles",
        "Text",
        "TextTheme",
        "PrimaryTextTheme",
    };
    EXPECT_EQ(columnLabels(screen->showcase()), expected);
    // The column comes right after the title line, one padding below it.
    const QWidget *header = screen->inside()->header();
    // QRect::bottom() is inclusive, so the header's lower edge is bottom() + 1. The column must
    // start one page padding below that edge.
    EXPECT_EQ(screen->showcase()->y(),
              header->geometry().bottom() + 1 + screen->inside()->pagePadding());
    const QList<NavigationRailShowcase *> rails = railsIn(screen);
    ASSERT_EQ(rails.size(), 1);
    EXPECT_EQ(rails.front()->height(), 350);
}

TEST_F(ShowcaseContent, ModalSheetOpensAndClosesByItsHandle)
{
    auto *screen = open<ModelWidgetScreen>({1440, 900});
    click(screen->showModalSheetButton(), screen->showModalSheetButton()->rect().center());
    // Waiting the sheet's enter duration plus 50 ms lets the opening finish before the window is
    // searched for the sheet.
    settle(ModalBottomSheet::kEnterMs + 50);
    // The QPointer clears itself when the sheet is destroyed. That is how the test sees that
    // closing actually deleted the sheet.
    QPointer<ModalBottomSheet> modal = window()->findChild<ModalBottomSheet *>();
    ASSERT_NE(modal, nullptr);
    EXPECT_NE(qobject_cast<BottomSheetModalShowcase *>(modal->sheet()), nullptr);
    SheetDragHandle *handle = modal->sheet()->handle();
    ASSERT_NE(handle, nullptr);
    // The handle must be interactive, so that a click on it closes the sheet.
    EXPECT_TRUE(handle->isInteractive());
    click(handle, handle->rect().center());
    settle(ModalBottomSheet::kExitMs + 100);
    // A deletion requested with deleteLater waits for a DeferredDelete event. Delivering those
    // events here lets the QPointer see the deletion before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modal.isNull());
}

TEST_F(ShowcaseContent, PersistentSheetLeavesThePageUsable)
{
    auto *screen = open<ModelWidgetScreen>({1440, 900});
    QPushButton *show = screen->showSheetButton();
    click(show, show->rect().center());
    settle(ModalBottomSheet::kEnterMs + 50);
    // PersistentBottomSheet::of finds the sheet attached to the screen. It gives null when there
    // is none, which is what the end of the test expects.
    PersistentBottomSheet *sheet = PersistentBottomSheet::of(screen);
    ASSERT_NE(sheet, nullptr);
    // No scrim: the page's own controls still take clicks (here the modal sheet's button).
    EXPECT_EQ(window()->findChild<ModalBottomSheet *>(), nullptr);
    QPushButton *modal = screen->showModalSheetButton();
    const QPoint atModal = modal->mapTo(window(), modal->rect().center());
    // childAt at the button's centre, in window coordinates, must return the button itself, so
    // nothing lies over it.
    EXPECT_EQ(window()->childAt(atModal), modal);
    // The sheet closes by its handle.
    click(sheet->sheet()->handle(), sheet->sheet()->handle()->rect().center());
    settle(ModalBottomSheet::kEnterMs + 100);
    EXPECT_EQ(PersistentBottomSheet::of(screen), nullptr);
}

TEST_F(ShowcaseContent, LoadersWidgetHoldsItsSectionsAndThePrimaryCard)
{
    auto *screen = open<OtherWidgetScreen>({1440, 900});
    // The LoadersWidget screen has exactly one card, and the rest of the test reads that card's
    // body.
    ASSERT_EQ(screen->inside()->cards().size(), 1);
    ShowcaseCard *card = screen->inside()->cards().front();
    EXPECT_EQ(card->accessibleName(), QStringLiteral("LoadersWidget"));
    QStringList headings;
    QVBoxLayout *body = card->bodyLayout();
    // The headings are the ThemedLabels placed directly in the card's body layout, read top to
    // bottom.
    for (int i = 0; i < body->count(); ++i) {
        if (auto *label = qobject_cast<ThemedLabel *>(body->itemAt(i)->widget()))
            headings << label->text();
    }
    EXPECT_EQ(
        headings,
        (QStringList {"CircleAvatar", "Tooltip", "ProgressIndicator", "Slider and RangeSlider"}));
    // The primary text theme sits last, on a card in the primary colour that also holds its
    // heading.
    auto *styles = card->findChild<PrimaryTextThemeShowcase *>();
    ASSERT_NE(styles, nullptr);
    // The primary-coloured card is the direct parent of the text-theme sample.
    QWidget *primaryCard = styles->parentWidget();
    // It must be the final item of the body layout.
    EXPECT_EQ(body->itemAt(body->count() - 1)->widget(), primaryCard);
    const QImage shot = render(primaryCard);
    const QColor primary = Theme::current().colorScheme.primary().toQColor();
    // One pixel at mid-width, four rows down, lies inside the card's top edge. It must equal the
    // theme's primary colour exactly.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 4), primary);
    bool headed = false;
    // Only the primary card's direct children are searched, so the heading must sit on the card
    // itself and not inside the sample.
    for (ThemedLabel *label : primaryCard->findChildren<ThemedLabel *>(Qt::FindDirectChildrenOnly))
        headed = headed || label->text() == QStringLiteral("PrimaryTextTheme");
    EXPECT_TRUE(headed);
}

TEST_F(ShowcaseContent, TabWidgetRailIs350High)
{
    // The rail keeps its 350-pixel height even at phone size.
    auto *screen = open<TabWidgetScreen>({390, 844});
    const QList<NavigationRailShowcase *> rails = railsIn(screen);
    ASSERT_EQ(rails.size(), 1);
    EXPECT_EQ(rails.front()->height(), 350);
}
