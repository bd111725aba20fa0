// The toast screen: each picture shows, through the application's toast service, the toast it
// pictures (kind, style, blur) with the text "Component updates available."; the pictures
// themselves differ by style.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/toasts/toasr_widget_screen.h"
#include "ui/screens/toasts/toast_preview.h"
#include "ui/widgets/toast/toast_card.h"
#include "ui/widgets/toast/toast_overlay.h"

namespace {

class ToastScreen : public ScreenTest
{
protected:
    // Walks the screen's inside cards and skips any whose accessible name differs from card. It
    // then returns the first ToastPreview among that card's descendants whose type() matches.
    // Returns nullptr both for an unknown card title and for a kind the card lacks, so every
    // caller asserts or checks before use.
    ToastPreview *preview(ToasrWidgetScreen *screen, const QString &card, ToastType type)
    {
        for (ShowcaseCard *c : screen->inside()->cards()) {
            if (c->accessibleName() != card)
                continue;
            for (ToastPreview *p : c->findChildren<ToastPreview *>()) {
                if (p->type() == type)
                    return p;
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(ToastScreen, EveryPictureShowsItsToast)
{
    // One row per card: the title used to find it, plus the style and blur flag that each of its
    // four toasts must carry.
    struct Card
    {
        const char *title;
        ToastStyle style;
        bool blur;
    };
    // The titles must match the cards' accessible names exactly, because preview compares them
    // with != and no trimming or case folding.
    const Card cards[] = {{"Simple Toast", ToastStyle::fillColored, false},
                          {"Light Background Toast", ToastStyle::flatColored, false},
                          {"Blur background tost", ToastStyle::flat, true}};
    const ToastType types[]
        = {ToastType::success, ToastType::info, ToastType::warning, ToastType::error};

    auto *screen = open<ToasrWidgetScreen>({1440, 900});
    // Three cards times four kinds gives the twelve previews counted here.
    EXPECT_EQ(screen->previews().size(), 12);
    for (const Card &card : cards) {
        // Each card pictures the four kinds, top to bottom: success, info, warning, error.
        int lastY = -1;
        for (ToastType type : types) {
            ToastPreview *p = preview(screen, QString::fromLatin1(card.title), type);
            ASSERT_NE(p, nullptr) << card.title;
            // Positions are mapped into screen coordinates so previews under different parent
            // layouts compare on one axis; the check is strict, so two previews at the same height
            // fail.
            EXPECT_GT(p->mapTo(screen, QPoint()).y(), lastY);
            lastY = p->mapTo(screen, QPoint()).y();

            click(p, p->rect().center());
            ToastOverlay *overlay = ToastOverlay::find(window());
            ASSERT_NE(overlay, nullptr);
            ASSERT_FALSE(overlay->toasts().isEmpty());
            // front() is the toast from this click only because the previous pass ended by
            // dismissing everything and finishing the animations.
            const ToastOptions &shown = overlay->toasts().front()->options();
            EXPECT_EQ(shown.title, QStringLiteral("Component updates available."));
            EXPECT_EQ(shown.type, type) << card.title;
            EXPECT_EQ(shown.style, card.style) << card.title;
            EXPECT_EQ(shown.applyBlurEffect, card.blur) << card.title;
            // Clearing the overlay before the next click keeps the next pass's front() pointing at
            // the toast it just showed.
            overlay->dismissAll();
            overlay->finishAnimations();
        }
    }
}

TEST_F(ToastScreen, BlurredWarningPictureShowsABlurredWarning)
{
    // The phone-sized window shows the preview is still found and usable when the page is laid out
    // for mobile.
    auto *screen = open<ToasrWidgetScreen>({390, 844});
    ToastPreview *warning
        = preview(screen, QStringLiteral("Blur background tost"), ToastType::warning);
    ASSERT_NE(warning, nullptr);
    // Keyboard works as well as the pointer.
    warning->setFocus();
    key(warning, Qt::Key_Space);
    ToastOverlay *overlay = ToastOverlay::find(window());
    ASSERT_NE(overlay, nullptr);
    // Exactly one toast must result, so a single Space press may not show the toast twice.
    ASSERT_EQ(overlay->toasts().size(), 1);
    const ToastCard *toast = overlay->toasts().front();
    EXPECT_EQ(toast->options().type, ToastType::warning);
    EXPECT_TRUE(toast->options().applyBlurEffect);
    EXPECT_EQ(toast->options().title, QStringLiteral("Component updates available."));
}

TEST_F(ToastScreen, PicturesDifferByStyleAndKind)
{
    auto *screen = open<ToasrWidgetScreen>({1440, 900});
    const QString simple = QStringLiteral("Simple Toast");
    const QString light = QStringLiteral("Light Background Toast");
    const QString blur = QStringLiteral("Blur background tost");
    auto shot = [&](const QString &card, ToastType type) {
        ToastPreview *p = preview(screen, card, type);
        return p ? render(p) : QImage();
    };
    const QImage simpleSuccess = shot(simple, ToastType::success);
    ASSERT_FALSE(simpleSuccess.isNull());
    // Same kind with a different style, and the same style with a different kind, must each differ
    // by more than 0.2 in pixelDifference.
    EXPECT_GT(pixelDifference(simpleSuccess, shot(light, ToastType::success)), 0.2);
    EXPECT_GT(pixelDifference(simpleSuccess, shot(simple, ToastType::error)), 0.2);
    // The blurred and the light-background warning only need to differ by more than 0.1, a lower
    // bar than the two comparisons above.
    EXPECT_GT(pixelDifference(shot(light, ToastType::warning), shot(blur, ToastType::warning)),
              0.1);
}
