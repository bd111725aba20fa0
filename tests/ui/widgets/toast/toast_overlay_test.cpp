/*
 * Checks the toast overlay that a host window gets when a toast is shown: the overlay's size and
 * visibility, where cards stack, how they move and close, and how they behave with layout
 * direction and blur. Tests that measure positions call finishAnimations first, so each card sits
 * in its final slot. Tests that wait for a card to close hold it in a QPointer, which becomes null
 * once the card is deleted, and poll with waitUntil.
 */
#include "tests/ui/test_support.h"
#include "tests/ui/widgets/toast/toast_test_host.h"

#include <QPointer>

using namespace UiTest;

using ToastOverlayTest = ToastHostTest;

TEST_F(ToastOverlayTest, CardAppearsInTheHostsOverlayAtTheTopEnd)
{
    ToastCard *card = show(QStringLiteral("Saved"));
    ToastOverlay *layer = overlay();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parentWidget(), &host);
    EXPECT_EQ(layer->geometry(), host.rect());
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(card->parentWidget(), layer);
    EXPECT_TRUE(card->isVisible());
    // Asking for the host's overlay again returns the same object, so further toasts share it.
    EXPECT_EQ(ToastOverlay::of(&host), layer) << "one overlay per window";

    layer->finishAnimations();
    const QRect f = face(card);
    EXPECT_TRUE(host.rect().contains(f));
    // QRect::right is inclusive, hence the + 1. The card sits kEdgeMargin from the top and from
    // the trailing edge, at full width because the host is wider than a card.
    EXPECT_EQ(f.top(), ToastOverlay::kEdgeMargin);
    EXPECT_EQ(f.right() + 1, host.width() - ToastOverlay::kEdgeMargin);
    EXPECT_EQ(f.width(), ToastOverlay::kMaxCardWidth);
}

TEST_F(ToastOverlayTest, StackedToastsDoNotOverlapAndNewestIsOnTop)
{
    const QString titles[] = {
        QStringLiteral("First"),
        QStringLiteral("A much longer message that has to wrap over more than one line of the "
                       "card to fit, and then some more words"),
        QStringLiteral("Third"),
        QStringLiteral("Fourth"),
    };
    QList<ToastCard *> shown;
    // Prepending makes the list newest first, the order toasts() is expected to report. The long
    // title ends up at index 2 and "Fourth" at index 0.
    for (const QString &title : titles)
        shown.prepend(show(title, ToastType::info, ToastStyle::flat));
    overlay()->finishAnimations();
    ASSERT_EQ(overlay()->toasts(), shown);

    EXPECT_GT(face(shown[2]).height(), face(shown[0]).height()) << "long title wraps";
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        const QRect upper = face(shown[i]);
        const QRect lower = face(shown[i + 1]);
        // The gap between neighbours, with an inclusive bottom edge, is exactly kSpacing. For
        // example, an upper bottom of 99 and a lower top of 108 give a gap of 8.
        EXPECT_EQ(lower.top() - upper.bottom() - 1, ToastOverlay::kSpacing) << i;
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(face(shown[i]).intersects(face(shown[j]))) << i << " vs " << j;
    }
}

TEST_F(ToastOverlayTest, RemainingToastsMoveUpWhenOneCloses)
{
    ToastCard *oldest = show(QStringLiteral("one"));
    ToastCard *middle = show(QStringLiteral("two"));
    ToastCard *newest = show(QStringLiteral("three"));
    overlay()->finishAnimations();
    const QRect middleSlot = face(middle);
    const QRect newestSlot = face(newest);

    // The stack is newest first: three, two, one. Closing the middle card moves the oldest up into
    // its slot while the newest stays put.
    overlay()->dismiss(middle);
    QPointer<ToastCard> gone(middle);
    ASSERT_TRUE(waitUntil([&] { return gone.isNull(); }));
    ASSERT_TRUE(waitUntil([&] { return !oldest->motion().isAnimating(); }));
    EXPECT_EQ(face(oldest), middleSlot);
    EXPECT_EQ(face(newest), newestSlot);
    EXPECT_EQ(overlay()->toasts(), (QList<ToastCard *> {newest, oldest}));
}

TEST_F(ToastOverlayTest, ClosesByItselfAfterTheDisplayTime)
{
    ToastOverlay::setDisplayTime(150);
    QElapsedTimer clock;
    clock.start();
    QPointer<ToastCard> card = show(QStringLiteral("Bye"));
    ASSERT_TRUE(waitUntil([&] { return card.isNull(); }, 3000));
    // The card must stay at least the display time plus the leave animation, with 20 ms of slack.
    // Once empty, the overlay hides.
    EXPECT_GE(clock.elapsed(), 150 + qint64(ToastMotion::kLeaveMs) - 20);
    EXPECT_TRUE(overlay()->toasts().isEmpty());
    EXPECT_FALSE(overlay()->isVisible()) << "an empty overlay must not sit over the window";
}

TEST_F(ToastOverlayTest, HoverHoldsTheToastOpen)
{
    ToastOverlay::setDisplayTime(120);
    QPointer<ToastCard> card = show(QStringLiteral("Stay"));
    // The hover lasts far longer than the 120 ms display time, and the card must still be shown.
    // After the pointer leaves, the countdown resumes and the card closes.
    hover(card, card->faceRect().center());
    pump(500);
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card->motion().phase(), ToastMotion::Phase::shown);
    unhover(card);
    EXPECT_TRUE(waitUntil([&] { return card.isNull(); }));
}

TEST_F(ToastOverlayTest, CloseButtonDismissesOnlyThatToast)
{
    ToastCard *keep = show(QStringLiteral("keep"));
    QPointer<ToastCard> closed = show(QStringLiteral("close me"));
    overlay()->finishAnimations();
    click(closed, closed->closeButtonRect().center());
    EXPECT_EQ(closed->motion().phase(), ToastMotion::Phase::leaving);
    EXPECT_NE(keep->motion().phase(), ToastMotion::Phase::leaving);

    // A click on the card body near its top-left corner does not close it.
    click(keep, keep->faceRect().topLeft() + QPoint(4, 4)); // the card body is not a button
    EXPECT_NE(keep->motion().phase(), ToastMotion::Phase::leaving);
    EXPECT_TRUE(waitUntil([&] { return closed.isNull(); }));
}

TEST_F(ToastOverlayTest, FollowsTheHostsSize)
{
    ToastCard *card = show(QStringLiteral("Resize"));
    overlay()->finishAnimations();
    host.resize(1300, 800);
    EXPECT_EQ(overlay()->geometry(), QRect(0, 0, 1300, 800));
    EXPECT_EQ(face(card).right() + 1, 1300 - ToastOverlay::kEdgeMargin);

    // At 300 pixels the card is narrower than kMaxCardWidth and fills the width between both edge
    // margins.
    host.resize(300, 500); // narrower than a card: the card shrinks to fit
    EXPECT_EQ(overlay()->geometry(), QRect(0, 0, 300, 500));
    EXPECT_EQ(face(card).width(), 300 - 2 * ToastOverlay::kEdgeMargin);
    EXPECT_TRUE(host.rect().contains(face(card)));
}

TEST_F(ToastOverlayTest, RightToLeftMirrorsTheColumnAndTheCard)
{
    host.setLayoutDirection(Qt::RightToLeft);
    ToastCard *card = show(QStringLiteral("مرحبا"));
    overlay()->finishAnimations();
    // In right-to-left layout the card moves to the left margin, the icon sits right of the text
    // and the close button left of it. Switching back restores all three.
    EXPECT_EQ(face(card).left(), ToastOverlay::kEdgeMargin);
    EXPECT_GT(card->iconRect().left(), card->textRect().right());
    EXPECT_LT(card->closeButtonRect().right(), card->textRect().left());

    host.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(face(card).right() + 1, host.width() - ToastOverlay::kEdgeMargin);
    EXPECT_LT(card->iconRect().right(), card->textRect().left());
    EXPECT_GT(card->closeButtonRect().left(), card->textRect().right());
}

TEST_F(ToastOverlayTest, LeavesTheRestOfTheWindowClickable)
{
    auto *button = new QWidget(&host);
    button->setGeometry(0, 0, host.width(), host.height());
    button->show();
    ToastCard *card = show(QStringLiteral("Over"));
    overlay()->finishAnimations();
    // A full-window widget lies under the overlay. Only points on the card reach the card, and the
    // rest still reach the widget below.
    EXPECT_EQ(host.childAt(face(card).center()), card);
    EXPECT_EQ(host.childAt(QPoint(40, host.height() - 40)), button);
}

TEST_F(ToastOverlayTest, StaysAboveWidgetsAddedLater)
{
    ToastCard *card = show(QStringLiteral("On top"));
    overlay()->finishAnimations();
    auto *late = new QWidget(&host);
    late->setGeometry(host.rect());
    late->show();
    pump(30);
    // A sibling added later and covering the whole host still does not take the card's centre
    // point.
    EXPECT_EQ(host.childAt(face(card).center()), card);
}

TEST_F(ToastOverlayTest, BlurredToastGetsABlurredPictureOfWhatIsBehindIt)
{
    // A light grey window (whatever palette earlier tests left behind) and a solid red panel
    // under the toast column, nothing else.
    QPalette grey = host.palette();
    grey.setColor(QPalette::Window, QColor(0xdd, 0xdd, 0xdd));
    host.setPalette(grey);
    host.setAutoFillBackground(true);
    auto *panel = new QWidget(&host);
    panel->setAutoFillBackground(true);
    QPalette red = panel->palette();
    red.setColor(QPalette::Window, Qt::red);
    panel->setPalette(red);
    panel->setGeometry(host.width() - 450, 0, 450, 100);
    panel->show();

    ToastCard *plain = show(QStringLiteral("plain"), ToastType::success, ToastStyle::flat, false);
    ToastCard *glass = show(QStringLiteral("glass"), ToastType::success, ToastStyle::flat, true);
    overlay()->finishAnimations();
    EXPECT_FALSE(plain->hasBackdrop());
    ASSERT_TRUE(glass->hasBackdrop());

    const QImage &image = glass->backdrop();
    const QRect region = glass->backdropRegion();
    const QRect f = glass->faceRect().translated(glass->pos());
    ASSERT_TRUE(region.contains(f.center()));
    // Maps the face centre from host coordinates into backdrop pixels, scaling by image width over
    // region width. The same factor is used for y, so this assumes both axes are scaled alike.
    const QPoint sample((f.center() - region.topLeft()) * image.width() / region.width());
    const QColor behind = image.pixelColor(sample);
    // Red from the panel, not the green of the toasts drawn over it.
    EXPECT_GT(behind.red(), 200);
    EXPECT_LT(behind.green(), 60);

    // Blurred: the panel's sharp lower edge (red above, the grey window below) becomes a ramp.
    const int edgeY = (100 - region.top()) * image.height() / region.height();
    const int x = sample.x();
    // Keeps every sample row inside the image.
    ASSERT_LT(edgeY + 3, image.height());
    const int above = image.pixelColor(x, edgeY - 3).green();
    const int at = image.pixelColor(x, edgeY).green();
    const int below = image.pixelColor(x, edgeY + 3).green();
    EXPECT_LT(above, at);
    EXPECT_LT(at, below);
    // Green must rise across the edge, with a total rise above 60. Some grey must also have spread
    // into the red above the edge.
    EXPECT_GT(below - above, 60);
    EXPECT_GT(above, 0) << "not a sharp edge";
}
