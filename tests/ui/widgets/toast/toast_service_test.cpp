/*
 * Checks that the toast service builds options from its arguments and puts the card on whatever
 * widget the router currently names as navigator host. Each fixture test owns a router next to the
 * shown host window. Results are read back through the host's overlay, whose toasts() lists the
 * newest card first.
 */
#include "core/app_router.h"
#include "tests/ui/widgets/toast/toast_test_host.h"
#include "ui/widgets/toast/toast_service.h"

namespace {

const QString updates = QStringLiteral("Component updates available.");

class ToastServiceTest : public ToastHostTest
{
protected:
    AppRouter router;
};

} // namespace

TEST_F(ToastServiceTest, DefaultsAreSuccessFilledWithoutBlur)
{
    router.setNavigatorHost(&host);
    // Only the title is passed, so the type, style, blur and display time checked below are the
    // service's defaults.
    ToastService(router).showToast(updates);

    ASSERT_NE(overlay(), nullptr);
    ASSERT_EQ(overlay()->toasts().size(), 1);
    const ToastOptions &shown = overlay()->toasts().first()->options();
    EXPECT_EQ(shown.title, updates);
    EXPECT_EQ(shown.type, ToastType::success);
    EXPECT_EQ(shown.style, ToastStyle::fillColored);
    EXPECT_FALSE(shown.applyBlurEffect);
    EXPECT_EQ(shown.displayMs, ToastOverlay::kDefaultDisplayTime);
}

TEST_F(ToastServiceTest, ShowsEveryShowcaseCombination)
{
    router.setNavigatorHost(&host);
    // Built from a pointer here and from a reference in the other tests; both forms are accepted.
    const ToastService service(&router);
    struct Case
    {
        ToastStyle style;
        bool blur;
    };
    const Case cards[] = {{ToastStyle::fillColored, false},
                          {ToastStyle::flatColored, false},
                          {ToastStyle::flat, true}};
    const ToastType types[]
        = {ToastType::success, ToastType::info, ToastType::warning, ToastType::error};
    for (const Case &card : cards) {
        for (ToastType type : types) {
            service.showToast(updates, type, card.style, card.blur);
            const ToastCard *newest = overlay()->toasts().first();
            EXPECT_EQ(newest->options().type, type);
            EXPECT_EQ(newest->options().style, card.style);
            EXPECT_EQ(newest->options().applyBlurEffect, card.blur);
            // Filled cards draw a white icon disc; the other styles use the kind's colour.
            EXPECT_EQ(newest->colors().iconDisc.rgba(),
                      card.style == ToastStyle::fillColored ? QColor(Qt::white).rgba()
                                                            : toastKind(type).color);
        }
    }
    // Three styles times four kinds, all still on screen at once.
    EXPECT_EQ(overlay()->toasts().size(), 12);
}

TEST_F(ToastServiceTest, FollowsTheRoutersCurrentHostWindow)
{
    QWidget other;
    other.resize(500, 400);
    other.show();
    // The service is made before the router has any host, so the host is looked up at each call
    // rather than at construction.
    const ToastService service(router);

    router.setNavigatorHost(&host);
    service.showToast(QStringLiteral("first"));
    router.setNavigatorHost(&other);
    service.showToast(QStringLiteral("second"), ToastType::error);

    ASSERT_NE(ToastOverlay::find(&other), nullptr);
    // The host's overlay keeps only the first toast; the second one went to the other window.
    EXPECT_EQ(overlay()->toasts().size(), 1);
    ASSERT_EQ(ToastOverlay::find(&other)->toasts().size(), 1);
    EXPECT_EQ(ToastOverlay::find(&other)->toasts().first()->options().title, "second");
}

TEST_F(ToastServiceTest, DropsTheToastWhenNoWindowHostsTheNavigator)
{
    const ToastService service(router);
    // With no host set, the toast is dropped without an error.
    service.showToast(updates); // no host yet
    QObject notAWidget;
    // A host that is a QObject but not a QWidget is dropped as well; find returns null because no
    // overlay was ever made on the host.
    router.setNavigatorHost(&notAWidget);
    service.showToast(updates);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(host.findChildren<ToastCard *>().isEmpty());
}

TEST(ToastService, RefusesANullRouter)
{
    // A null pointer throws std::invalid_argument at construction time.
    EXPECT_THROW(ToastService(static_cast<AppRouter *>(nullptr)), std::invalid_argument);
}
