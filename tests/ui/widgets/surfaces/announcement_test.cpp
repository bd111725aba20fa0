// Messages that appear on their own (snack bars, banners, toasts) are announced to assistive
// technology when they show: an alert event for the message, whose role says what kind of
// message it is and whose name is its text.

#include "tests/ui/accessibility_events.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/surfaces/material_banner.h"
#include "ui/widgets/surfaces/snack_bar.h"
#include "ui/widgets/toast/toast_overlay.h"

#include <QApplication>
#include <functional>

namespace {

struct AnnouncedCase
{
    const char *kind;
    QAccessible::Role role;
    // Shows the message with `text` over `host` and returns its widget.
    std::function<QWidget *(QWidget *host, const QString &text)> show;
};

const AnnouncedCase kAnnounced[] = {
    {"snack bar", QAccessible::AlertMessage,
     [](QWidget *host, const QString &text) -> QWidget * {
         return SnackBar::showOn(host, text, QStringLiteral("Undo"));
     }},
    {"banner", QAccessible::AlertMessage,
     [](QWidget *host, const QString &text) -> QWidget * {
         return MaterialBanner::showOn(host, text, {QStringLiteral("Dismiss")}, 1.0, QString());
     }},
    {"toast", QAccessible::Notification,
     [](QWidget *host, const QString &text) -> QWidget * {
         ToastOptions options;
         options.title = text;
         return ToastOverlay::of(host)->showToast(options);
     }},
};

class Announcement : public MaterialStyleTest
{
protected:
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        window = std::make_unique<QWidget>();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(700, 500);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        MaterialStyleTest::TearDown();
    }
    std::unique_ptr<QWidget> window;
};

TEST_F(Announcement, EachMessageIsAnnouncedWithItsRoleAndTextWhenShown)
{
    for (const AnnouncedCase &c : kAnnounced) {
        SCOPED_TRACE(c.kind);
        const QString text = QStringLiteral("Saved %1 copies").arg(QLatin1String(c.kind));
        AccessibilityEventRecorder recorder;
        if (!recorder.isActive())
            GTEST_SKIP() << "the platform does not let accessibility be switched on";
        QWidget *message = c.show(window.get(), text);
        ASSERT_NE(message, nullptr);
        const auto alerts = recorder.eventsFor(message, QAccessible::Alert);
        ASSERT_EQ(alerts.size(), 1u) << "one announcement as it shows";
        EXPECT_EQ(alerts.front().role, c.role);
        EXPECT_EQ(alerts.front().name, text);
        EXPECT_TRUE(message->isVisible()) << "announced once it is shown";
        settle(6000);
    }
}

} // namespace
