// The product pages: the product table (five rows a page without a chooser, sorting by text for
// ids and creation dates and by number for the rest, the columns that do not sort, the cells'
// texts, icons and second lines, the edit buttons' notices on any page and after sorting); the
// product details (thumbnail sizes by window width, choosing a picture, the texts of the panel,
// side by side only on desktop, the cart and buy buttons); and the add-product form (category and
// status choices, the fields' keys and hints, the card's share of the width, the buttons' widths
// and place).

#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/add_product/add_product_screen.h"
#include "ui/screens/add_product/add_product_widget.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/product/product_data_source.h"
#include "ui/screens/product/product_list_widget.h"
#include "ui/screens/product/product_screen.h"
#include "ui/screens/product_details/product_detail_section.h"
#include "ui/screens/product_details/product_detail_widget.h"
#include "ui/screens/product_details/product_details_screen.h"
#include "ui/screens/product_details/product_image_section.h"
#include "ui/shell/layout/dashboard_frame_metrics.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/dropzone_widget.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/labeled_text_area.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/radio_list_tile.h"
#include "ui/widgets/surfaces/snack_bar.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"
#include "ui/widgets/table/table_paginator.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

// Reads display texts through the view's model, so it returns only the rows the table shows right
// now, which is one page. allIds, by contrast, lists every row of the source.
QStringList shownColumn(const PaginatedTable &table, int column)
{
    QStringList out;
    const QAbstractItemModel &model = *table.view()->model();
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, column).data().toString();
    return out;
}

// Gives the ids of every row in the source, in its current order, whatever page is shown.
QStringList allIds(const ProductDataSource &source)
{
    QStringList out;
    for (const Product &p : source.rows())
        out << p.id;
    return out;
}

QStringList ids(std::initializer_list<int> numbers)
{
    // For example, ids({1, 10}) gives "#1" and "#10".
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("#%1").arg(n);
    return out;
}

class ProductScreensTest : public ScreenTest
{
};

// ---- Product list

TEST_F(ProductScreensTest, ListShowsFiveProductsAPageWithoutAChooser)
{
    // The source holds ten products, so five rows a page makes two pages. The rows-per-page
    // chooser stays hidden.
    auto *screen = open<ProductScreen>({1440, 900});
    PaginatedTable *table = screen->list()->table();
    EXPECT_EQ(table->rowsPerPage(), 5);
    EXPECT_EQ(table->pageCount(), 2);
    EXPECT_FALSE(table->paginator()->rowsPerPageBox()->isVisible());
    EXPECT_EQ(shownColumn(*table, ProductDataSource::kId), ids({1, 2, 3, 4, 5}));
    table->showNextPage();
    EXPECT_EQ(shownColumn(*table, ProductDataSource::kId), ids({6, 7, 8, 9, 10}));
    // The list box has the fixed height kBoxHeight, and the table asks for at least 900 pixels of
    // width.
    EXPECT_EQ(screen->list()->height(), ProductListWidget::kBoxHeight);
    EXPECT_EQ(table->view()->tableStyle().minimumWidth, 900);
    // No heading shows an arrow before the first sort.
    EXPECT_EQ(screen->list()->source()->sortedColumn(), -1);
    // The add button's label and its fixed width are both checked.
    EXPECT_EQ(screen->addButton()->text(), QStringLiteral("Add Product"));
    EXPECT_EQ(screen->addButton()->width(), ProductScreen::kAddButtonWidth);
}

TEST_F(ProductScreensTest, ColumnsSortByTheirValues)
{
    // Each case gives one column and direction, and the expected order of all ids after that sort.
    struct Case
    {
        int column;
        bool ascending;
        QStringList order;
    };
    const Case cases[] = {
        // Ids are texts: "#10" comes between "#1" and "#2".
        {ProductDataSource::kId, true, ids({1, 10, 2, 3, 4, 5, 6, 7, 8, 9})},
        {ProductDataSource::kId, false, ids({9, 8, 7, 6, 5, 4, 3, 2, 10, 1})},
        {ProductDataSource::kName, true, ids({9, 7, 4, 6, 8, 1, 10, 2, 5, 3})},
        {ProductDataSource::kPrice, true, ids({5, 3, 2, 7, 1, 8, 10, 9, 4, 6})},
        {ProductDataSource::kPrice, false, ids({6, 4, 9, 10, 8, 1, 7, 2, 3, 5})},
        {ProductDataSource::kRating, false, ids({2, 6, 10, 7, 9, 3, 1, 5, 8, 4})},
        {ProductDataSource::kOrders, false, ids({8, 7, 3, 2, 5, 9, 4, 6, 1, 10})},
        // Creation dates sort as written, by the day of the month first.
        {ProductDataSource::kCreatedAt, true, ids({5, 10, 8, 6, 9, 3, 1, 4, 7, 2})},
    };
    for (const Case &c : cases) {
        // Each case sorts a fresh source, so the expected orders start from the data's own order
        // and not from an earlier sort.
        ProductDataSource source;
        // sortColumn returns true for a sortable column and records the column and direction,
        // which sortedColumn and sortedAscending then report.
        ASSERT_TRUE(source.sortColumn(c.column, c.ascending)) << c.column;
        EXPECT_EQ(allIds(source), c.order) << c.column << c.ascending;
        EXPECT_EQ(source.sortedColumn(), c.column);
        EXPECT_EQ(source.sortedAscending(), c.ascending);
    }
    // Stock has ties (#2 and #10 at 64, #1 and #9 at 72) that may come in either order.
    ProductDataSource source;
    // Stock is checked piece by piece. The first five ids and the last one are fixed, while each
    // tied pair is compared as a set so either order passes.
    ASSERT_TRUE(source.sortColumn(ProductDataSource::kStock, true));
    const QStringList byStock = allIds(source);
    EXPECT_EQ(byStock.mid(0, 5), ids({3, 8, 6, 4, 7}));
    EXPECT_EQ(QSet<QString>(byStock.begin() + 5, byStock.begin() + 7),
              QSet<QString>({QStringLiteral("#2"), QStringLiteral("#10")}));
    EXPECT_EQ(QSet<QString>(byStock.begin() + 7, byStock.begin() + 9),
              QSet<QString>({QStringLiteral("#1"), QStringLiteral("#9")}));
    EXPECT_EQ(byStock.last(), QStringLiteral("#5"));
}

TEST_F(ProductScreensTest, HeadingsSortTheShownPageAndSkuAndActionDoNot)
{
    auto *screen = open<ProductScreen>({1440, 900});
    PaginatedTable *table = screen->list()->table();
    QHeaderView *heading = table->view()->horizontalHeader();
    // Clicks the middle of a heading section. sectionViewportPosition gives its position in the
    // heading viewport's coordinates, so a scrolled heading is still hit correctly.
    const auto clickHeading = [&](int column) {
        click(heading->viewport(),
              QPoint(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2,
                     heading->height() / 2));
    };
    // The first click sorts by price ascending and the second flips it to descending. Each time
    // the shown page holds the first five ids of the full sorted order.
    clickHeading(ProductDataSource::kPrice);
    EXPECT_EQ(shownColumn(*table, ProductDataSource::kId), ids({5, 3, 2, 7, 1}));
    clickHeading(ProductDataSource::kPrice);
    EXPECT_EQ(shownColumn(*table, ProductDataSource::kId), ids({6, 4, 9, 10, 8}));
    EXPECT_FALSE(screen->list()->source()->sortedAscending());
    // Clicks on the SKU and Action headings are ignored: the page and the recorded sort stay on
    // price, descending.
    for (int column : {int(ProductDataSource::kSku), int(ProductDataSource::kAction)}) {
        clickHeading(column);
        EXPECT_EQ(shownColumn(*table, ProductDataSource::kId), ids({6, 4, 9, 10, 8})) << column;
        EXPECT_EQ(screen->list()->source()->sortedColumn(), ProductDataSource::kPrice);
    }
}

TEST_F(ProductScreensTest, CellsShowPriceRatingAndTheNameOverItsSubtitle)
{
    ProductDataSource source;
    // The cells come straight from a fresh source, so row numbers follow the data's own unsorted
    // order.
    const auto cell = [&](int row, int column) {
        return source.index(row, column);
    };
    EXPECT_EQ(cell(0, ProductDataSource::kPrice).data().toString(), QStringLiteral("$54"));
    // The rating text is the value followed by a count in parentheses.
    EXPECT_EQ(cell(0, ProductDataSource::kRating).data().toString(), QStringLiteral("2.49 (42)"));
    EXPECT_EQ(cell(3, ProductDataSource::kRating).data().toString(), QStringLiteral("0.59 (55)"));
    EXPECT_EQ(cell(0, ProductDataSource::kName).data().toString(),
              QStringLiteral("Mints - Striped Red"));
    EXPECT_EQ(cell(0, ProductDataSource::kName).data(TableCellRole::subtitle).toString(),
              QStringLiteral("Scallops 60/80 lqf"));
    // Besides the display text, cells carry extra roles: a subtitle under the name, and an icon
    // role holding a TableCellIcon with its name, variant and look.
    const auto badge
        = cell(1, ProductDataSource::kName).data(TableCellRole::icon).value<TableCellIcon>();
    EXPECT_EQ(badge.name, QStringLiteral("local_pizza"));
    EXPECT_EQ(badge.variant, MaterialIcon::Variant::outlined);
    EXPECT_EQ(badge.look, TableCellIcon::Look::badge);
    EXPECT_EQ(
        cell(0, ProductDataSource::kRating).data(TableCellRole::icon).value<TableCellIcon>().name,
        QStringLiteral("star_border"));
    EXPECT_EQ(cell(9, ProductDataSource::kCreatedAt).data().toString(),
              QStringLiteral("06 Aug 2022 4:14 AM"));

    // As these pairs show, realText keeps up to two decimals but always at least one. So 4.0 stays
    // "4.0" and 155 becomes "155.0".
    const std::pair<double, const char *> reals[]
        = {{0.59, "0.59"}, {4.0, "4.0"}, {4.66, "4.66"}, {3.5, "3.5"}, {155, "155.0"}};
    for (const auto &[value, text] : reals)
        EXPECT_EQ(ProductDataSource::realText(value), QString::fromLatin1(text)) << value;
}

TEST_F(ProductScreensTest, EditButtonNamesTheProductOfItsRow)
{
    auto *screen = open<ProductScreen>({1440, 900});
    ProductListWidget *list = screen->list();
    // Each case has a description, a step run before it, a row on the shown page and the expected
    // product name. The cases run in order on one screen, so each starts from the state the one
    // before it left.
    struct Case
    {
        const char *what;
        std::function<void()> before;
        int pageRow;
        const char *name;
    };
    const Case cases[] = {
        {"#4 on the first page", [] {}, 3, "Fennel - Seeds"},
        {"first row of the second page", [&] { list->table()->showNextPage(); }, 0,
         "Flour - Chickpea"},
        {"cheapest after sorting by price",
         [&] {
             list->table()->showFirstPage();
             list->source()->sortColumn(ProductDataSource::kPrice, true);
         },
         0, "Salt - Celery"},
    };
    for (const Case &c : cases) {
        c.before();
        // This lets queued updates from the page change or the sort reach the widgets before the
        // edit button is looked up.
        QCoreApplication::processEvents();
        QToolButton *edit = list->editButton(c.pageRow);
        ASSERT_NE(edit, nullptr) << c.what;
        edit->click();
        // The snack bar shown on the test window must name the row's product after "Editing ".
        SnackBar *snack = SnackBar::of(window());
        ASSERT_NE(snack, nullptr) << c.what;
        EXPECT_EQ(snack->text(), QStringLiteral("Editing ") + QString::fromLatin1(c.name))
            << c.what;
    }
}

// ---- Product details

TEST_F(ProductScreensTest, ThumbnailsAre80SquareInWindowsWiderThan800)
{
    // The line sits at 800: a width of 801 gives 80-pixel thumbnails, while 800 and anything
    // narrower give 60.
    for (const auto &[width, side] :
         {std::pair(801, 80), std::pair(800, 60), std::pair(1440, 80), std::pair(390, 60)}) {
        auto *screen = open<ProductDetailsScreen>({width, 900});
        const auto &thumbs = screen->detail()->imageSection()->thumbnails();
        ASSERT_EQ(thumbs.size(), 5);
        for (ProductThumbnail *thumb : thumbs)
            EXPECT_EQ(thumb->side(), side) << width;
    }
    // A window resized across the line changes the thumbnails at once.
    auto *screen = open<ProductDetailsScreen>({1000, 900});
    resizeWindow({700, 900});
    EXPECT_EQ(screen->detail()->imageSection()->thumbnails().first()->side(), 60);
}

TEST_F(ProductScreensTest, TappingAThumbnailShowsThatPictureLarge)
{
    auto *screen = open<ProductDetailsScreen>({1440, 900});
    ProductImageSection *gallery = screen->detail()->imageSection();
    // The first picture is shown by default. Clicking the third thumbnail, at index 2, shows
    // jacket3 instead.
    EXPECT_EQ(gallery->mainPicture()->path(), QStringLiteral("assets/images/jacket1.jpeg"));
    ProductThumbnail *third = gallery->thumbnails()[2];
    click(third, third->rect().center());
    EXPECT_EQ(screen->detail()->selectedImage(), 2);
    EXPECT_EQ(gallery->mainPicture()->path(), QStringLiteral("assets/images/jacket3.jpeg"));
    EXPECT_TRUE(gallery->mainPicture()->hasPicture());
    // Only the clicked thumbnail is checked and has the selected border colour.
    for (int i = 0; i < gallery->thumbnails().size(); ++i) {
        ProductThumbnail *thumb = gallery->thumbnails()[i];
        EXPECT_EQ(thumb->isChecked(), i == 2) << i;
        EXPECT_EQ(thumb->borderColor() == ProductThumbnail::selectedBorder(), i == 2) << i;
    }
    // As this example shows, pictureName turns an asset path into "photos/" followed by the file's
    // base name without its extension.
    EXPECT_EQ(ProductImageSection::pictureName(QStringLiteral("assets/images/jacket2.jpeg")),
              QStringLiteral("photos/jacket2"));
}

TEST_F(ProductScreensTest, DetailsPanelTextsAndArrangement)
{
    // The price is shown with two decimals between "$" and "USD". The reviews text is the rating
    // followed by the review count in parentheses.
    EXPECT_EQ(ProductDetailSection::priceText(59.99), QStringLiteral("$59.99 USD"));
    EXPECT_EQ(ProductDetailSection::reviewsText(4.5, 155),
              QStringLiteral("4.5 (155 Customer Reviews)"));
    for (const auto &[width, sideBySide] : {std::pair(1440, true), std::pair(390, false)}) {
        auto *screen = open<ProductDetailsScreen>({width, 900});
        ProductDetailWidget *detail = screen->detail();
        EXPECT_EQ(detail->isSideBySide(), sideBySide) << width;
        const QRect images = detail->imageSection()->geometry();
        const QRect panel = detail->detailSection()->geometry();
        // Side by side, the image column and the panel share a top edge and the images are
        // narrower. Stacked, the panel starts at or below the images' last pixel row.
        if (sideBySide) {
            EXPECT_EQ(images.top(), panel.top());
            EXPECT_LT(images.width(), panel.width());
        } else {
            EXPECT_GE(panel.top(), images.bottom());
        }
        QStringList chips;
        // The chips and info rows are read in findChildren order. Each row's label is joined to
        // its value with one space.
        for (auto *chip : detail->detailSection()->findChildren<ProductStockChip *>())
            chips << chip->text();
        EXPECT_EQ(chips,
                  (QStringList {"S: 15 units", "M: 20 units", "L: 10 units", "XL: 5 units"}));
        QStringList rows;
        for (auto *row : detail->detailSection()->findChildren<ProductInfoRow *>())
            rows << row->labelText() + QLatin1Char(' ') + row->valueText();
        EXPECT_EQ(rows,
                  (QStringList {"Category: Jackets", "Available Sizes: S, M, L, XL",
                                "Colors: Blue, Black, Grey", "Material: Denim (100% Cotton)",
                                "Tags: Casual, Men, Slim Fit, Denim, Jacket"}));
    }
}

TEST_F(ProductScreensTest, CartAndBuyButtonsShareTheRowBoldAndPadded)
{
    auto *screen = open<ProductDetailsScreen>({1440, 900});
    ProductDetailSection *section = screen->detail()->detailSection();
    QPushButton *cart = section->addToCartButton();
    QPushButton *buy = section->buyNowButton();
    // The expected content height is the line height of the bold labelLarge font plus 16 above and
    // below, rounded up. EXPECT_NEAR allows 1 pixel for rounding.
    QFont bold = PaintUtil::font(Theme::current(), quillary::TextStyleRole::labelLarge);
    bold.setWeight(QFont::Bold);
    const int padded = qCeil(QFontMetricsF(bold).height() + 32);
    for (QPushButton *button : {cart, buy}) {
        // Each button's own overrides must give a bold label, 16 of vertical padding and no
        // horizontal padding.
        const Material::ButtonOverride own = Material::buttonOverride(button);
        EXPECT_EQ(own.labelWeight, QFont::Bold) << button->text().toStdString();
        EXPECT_EQ(own.verticalPadding, 16) << button->text().toStdString();
        // The whole label shows, also at the narrowest.
        EXPECT_EQ(own.horizontalPadding, 0) << button->text().toStdString();
        // The container inside the button: the label line and 16 above and below.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        EXPECT_NEAR(button->style()
                        ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                        .height(),
                    padded, 1)
            << button->text().toStdString();
    }
    // The cart button is outlined, with a primary-colour border at 0.4 opacity; the buy button is
    // raised with an elevation above 0.
    EXPECT_EQ(Material::buttonKind(cart), Material::ButtonKind::outlined);
    EXPECT_EQ(Material::buttonOverride(cart).border, quillary::SchemeColor::primary);
    EXPECT_DOUBLE_EQ(Material::buttonOverride(cart).borderOpacity, 0.4);
    EXPECT_GT(Material::buttonOverride(buy).elevation, 0);
    // Equal halves, 16 apart.
    EXPECT_NEAR(cart->width(), buy->width(), 1);
    // QRect::right() is left plus width minus 1, so left minus right minus 1 is the blank gap in
    // pixels. qAbs lets the check hold on whichever side the buy button lies.
    EXPECT_EQ(qAbs(buy->geometry().left() - cart->geometry().right() - 1), 16);
}

// ---- Add product

TEST_F(ProductScreensTest, FormOffersItsCategoriesAndKeepsTheChosenOne)
{
    auto *screen = open<AddProductScreen>({1440, 900});
    AddProductWidget *form = screen->form();
    // The combo offers these four categories, and the form starts on "fashion".
    QComboBox *combo = form->categoryField()->comboBox();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, (QStringList {"fashion", "grocery", "Vegetables", "Fruits"}));
    EXPECT_EQ(form->category(), QStringLiteral("fashion"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("fashion"));
    for (const char *choice : {"Fruits", "grocery"}) {
        const int index = combo->findText(QString::fromLatin1(choice));
        // setCurrentIndex alone does not emit activated, the signal Qt sends for a user's choice.
        // The test emits it itself so the form's category follows, as it would after a real pick.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        EXPECT_EQ(form->category(), QString::fromLatin1(choice));
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(choice));
    }
}

TEST_F(ProductScreensTest, StatusTilesSelectOneValue)
{
    auto *screen = open<AddProductScreen>({1440, 900});
    AddProductWidget *form = screen->form();
    // The tiles show their titles as written, while status() reports lowercase values.
    const QList<RadioListTile *> &tiles = form->statusTiles();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[0]->title(), QStringLiteral("Online"));
    EXPECT_EQ(tiles[1]->title(), QStringLiteral("Offline"));
    EXPECT_EQ(tiles[2]->title(), QStringLiteral("draft"));
    // Reads the radio control inside each tile, in tile order.
    const auto checked = [&] {
        QList<bool> out;
        for (RadioListTile *tile : tiles)
            out << tile->controlWidget()->isChecked();
        return out;
    };
    EXPECT_EQ(form->status(), QStringLiteral("online"));
    EXPECT_EQ(checked(), (QList<bool> {true, false, false}));
    // Pressing tile 1 twice in a row keeps it selected instead of clearing it. After every press
    // exactly one tile is checked, and the pressed tile keeps the width kTileWidth.
    const std::pair<int, const char *> presses[]
        = {{2, "draft"}, {1, "offline"}, {1, "offline"}, {0, "online"}};
    for (const auto &[tile, value] : presses) {
        click(tiles[tile], tiles[tile]->rect().center());
        EXPECT_EQ(form->status(), QString::fromLatin1(value));
        QList<bool> expected {false, false, false};
        expected[tile] = true;
        EXPECT_EQ(checked(), expected) << value;
        EXPECT_EQ(tiles[tile]->width(), AddProductWidget::kTileWidth);
    }
}

TEST_F(ProductScreensTest, FormFieldsHaveTheirKeysHintsAndButtons)
{
    auto *screen = open<AddProductScreen>({1440, 900});
    AddProductWidget *form = screen->form();
    // The single-line fields are found by object name. Each one's visible label and accessible
    // name must both be the same text.
    const std::pair<const char *, const char *> lines[]
        = {{"productName", "Product Name"}, {"shopName", "Shop Name"}, {"price", "Price"}};
    for (const auto &[key, label] : lines) {
        auto *field = form->findChild<LabeledTextField *>(QString::fromLatin1(key));
        ASSERT_NE(field, nullptr) << key;
        EXPECT_EQ(field->label()->text(), QString::fromLatin1(label)) << key;
        EXPECT_EQ(field->lineEdit()->accessibleName(), QString::fromLatin1(label)) << key;
    }
    const std::pair<const char *, const char *> areas[]
        = {{"description", "its a good product"}, {"Tags", "fruits, vaegitables, grocery"}};
    // The text areas are found by their keys as written, and each is checked by its placeholder
    // hint.
    for (const auto &[key, hint] : areas) {
        auto *field = form->findChild<LabeledTextArea *>(QString::fromLatin1(key));
        ASSERT_NE(field, nullptr) << key;
        EXPECT_EQ(field->editor()->placeholderText(), QString::fromLatin1(hint)) << key;
    }
    EXPECT_NE(form->findChild<DropzoneWidget *>(), nullptr);
    EXPECT_EQ(form->cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->saveButton()->text(), QStringLiteral("Save"));
}

TEST_F(ProductScreensTest, FormCardTakesTwoThirdsOnDesktopOnly)
{
    // The card takes two thirds of its row at 1440 and the whole row at 390, within 0.01. The
    // form's gap equals the page padding at both widths.
    for (const auto &[width, share] : {std::pair(1440, 2.0 / 3), std::pair(390, 1.0)}) {
        auto *screen = open<AddProductScreen>({width, 900});
        const QWidget *row = screen->card()->parentWidget();
        EXPECT_NEAR(double(screen->card()->width()) / row->width(), share, 0.01) << width;
        EXPECT_EQ(screen->form()->gap(), screen->inside()->pagePadding()) << width;
    }
}

TEST_F(ProductScreensTest, FormButtonsAre150WideWhereThereIsRoomAndStayInsideTheCard)
{
    // Each case gives a window width, the width of the menu beside the page, and whether the
    // buttons still get their full kButtonWidth.
    struct Case
    {
        int window;
        int menu; // the frame's rail or side menu beside the page
        bool fullWidth;
    };
    const Case cases[] = {
        {1440, int(DashboardFrameMetrics::menuWidth), true},
        {800, int(DashboardFrameMetrics::railWidth), true},
        {390, int(DashboardFrameMetrics::compactRailWidth), false},
        {360, 0, false},
    };
    for (const Case &c : cases) {
        // The frame is built by hand: a fixed-width plain widget for the menu on the left, then
        // the screen taking the rest with stretch 1. Zero margins and spacing leave the screen
        // exactly the window width minus the menu.
        auto *frame = new QWidget;
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto *menu = new QWidget;
        menu->setFixedWidth(c.menu);
        row->addWidget(menu);
        auto *screen = new AddProductScreen;
        row->addWidget(screen, 1);
        host(frame, {c.window, 900});
        const QWidget *card = screen->card();
        // The card's right edge must not pass the window's right edge.
        EXPECT_LE(card->mapTo(frame, QPoint(card->width(), 0)).x(), c.window) << c.window;
        const QPushButton *cancel = screen->form()->cancelButton();
        const QPushButton *save = screen->form()->saveButton();
        for (const QPushButton *button : {cancel, save}) {
            // Each button's rectangle, mapped into the card's coordinates, must lie wholly inside
            // the card.
            const QRect inCard(button->mapTo(card, QPoint(0, 0)), button->size());
            EXPECT_TRUE(card->rect().contains(inCard)) << c.window << button->text().toStdString();
            // At 1440 and 800 the buttons keep exactly kButtonWidth; at 390 and 360 they shrink
            // below it.
            if (c.fullWidth)
                EXPECT_EQ(button->width(), AddProductWidget::kButtonWidth) << c.window;
            else
                EXPECT_LT(button->width(), AddProductWidget::kButtonWidth) << c.window;
        }
        // Equal (but for an odd pixel), 25 apart, "Save" at the end of the form.
        EXPECT_NEAR(cancel->width(), save->width(), 1) << c.window;
        // QRect::right() is inclusive, so this difference is the blank gap between the two
        // buttons, which must equal kButtonGap.
        EXPECT_EQ(save->geometry().left() - cancel->geometry().right() - 1,
                  AddProductWidget::kButtonGap)
            << c.window;
        // Save's right edge lines up with the form's right edge.
        EXPECT_EQ(save->mapTo(screen->form(), QPoint(save->width(), 0)).x(),
                  screen->form()->width())
            << c.window;
    }
}

} // namespace
