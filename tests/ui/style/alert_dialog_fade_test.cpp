// The dialog's fade on the animation clock: how far it has faded in after a given time, what the
// window shows meanwhile, closing by each way with the result delivered after the fade-out, and
// closes that come while a fade runs.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/animation_driver.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/material_metrics.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

constexpr int kFadeMs = MaterialMetrics::AlertDialog::fadeMs;

// The ways to close a dialog: its two actions, Esc, a tap on the scrim.
enum class CloseBy { cancel, allow, escape, scrim };

class DialogFade : public MaterialStyleTest
{
protected:
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        window = std::make_unique<QWidget>();
        showOffscreen(window.get(), 480);
        window->resize(480, 720);
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        window.reset();
        MaterialStyleTest::TearDown();
    }

    // Opens the dialog; every result it delivers is appended to `results`.
    AlertDialog *open()
    {
        AlertDialog *dialog
            = AlertDialog::open(window.get(), QStringLiteral("Allow location services"),
                                QStringLiteral("Let us help determine location."),
                                {QStringLiteral("Cancel"), QStringLiteral("Allow")},
                                [this](int result) { results.push_back(result); });
        QCoreApplication::processEvents();
        return dialog;
    }

    // Moves the animation clock by `ms` (no further) and lets the window repaint.
    static void advance(int ms)
    {
        AnimationDriver::instance().advance(ms);
        QCoreApplication::processEvents();
    }

    static void close(AlertDialog *dialog, CloseBy by)
    {
        switch (by) {
        case CloseBy::cancel:
        case CloseBy::allow:
            QTest::mouseClick(dialog->actionButtons().at(by == CloseBy::allow ? 1 : 0),
                              Qt::LeftButton);
            break;
        case CloseBy::escape: {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
            break;
        }
        case CloseBy::scrim:
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, 4));
            break;
        }
    }

    // A point on the plain surface (above the title) and one on the scrim only.
    static QPoint onSurface(const AlertDialog *dialog)
    {
        const QRect s = dialog->surface()->geometry();
        return {s.center().x(), s.top() + 8};
    }
    static QPoint onScrim() { return {4, 4}; }

    QColor pixel(QPoint at) const { return render(window.get()).pixelColor(at); }

    std::unique_ptr<QWidget> window;
    std::vector<int> results;
};

// Whether each channel of `c` lies strictly between those of `from` and `to` where these differ.
bool strictlyBetween(const QColor &c, const QColor &from, const QColor &to)
{
    const int channels[3][3] = {{c.red(), from.red(), to.red()},
                                {c.green(), from.green(), to.green()},
                                {c.blue(), from.blue(), to.blue()}};
    bool anyDiffers = false;
    for (const auto &ch : channels) {
        if (ch[1] == ch[2])
            continue;
        anyDiffers = true;
        if (ch[0] <= std::min(ch[1], ch[2]) || ch[0] >= std::max(ch[1], ch[2]))
            return false;
    }
    return anyDiffers;
}

} // namespace

TEST_F(DialogFade, OpensWithAnEaseOutFadeOfScrimAndSurface)
{
    const QImage page = render(window.get());
    AlertDialog *dialog = open();
    const QPoint surface = onSurface(dialog);

    // Nothing shows before the clock moves.
    EXPECT_DOUBLE_EQ(dialog->opacity(), 0.0);
    EXPECT_EQ(pixel(surface), page.pixelColor(surface));
    EXPECT_EQ(pixel(onScrim()), page.pixelColor(onScrim()));

    // Half-way through the time the fade is past half-way (easing out).
    advance(kFadeMs / 2);
    const double half = dialog->opacity();
    EXPECT_GT(half, 0.6);
    EXPECT_LT(half, 0.9);
    const QColor surfaceHalf = pixel(surface);
    const QColor scrimHalf = pixel(onScrim());

    advance(kFadeMs - kFadeMs / 2);
    EXPECT_DOUBLE_EQ(dialog->opacity(), 1.0);
    const QImage shown = render(window.get());
    // Settled: the surface paints straight into the window again, and nothing changes later.
    EXPECT_EQ(dialog->surface()->graphicsEffect(), nullptr);
    advance(1000);
    EXPECT_EQ(pixelDifference(shown, render(window.get())), 0.0);
    EXPECT_NE(shown.pixelColor(surface), page.pixelColor(surface));

    // Half-way the scrim lies between none and full; the surface shows with the reached
    // opacity over that half-way scrim.
    EXPECT_TRUE(strictlyBetween(scrimHalf, page.pixelColor(onScrim()), shown.pixelColor(onScrim())))
        << scrimHalf.name().toStdString();
    const QColor settled = shown.pixelColor(surface);
    const auto blend = [half](int over, int under) {
        return half * over + (1 - half) * under;
    };
    EXPECT_NEAR(surfaceHalf.red(), blend(settled.red(), scrimHalf.red()), 2.0);
    EXPECT_NEAR(surfaceHalf.green(), blend(settled.green(), scrimHalf.green()), 2.0);
    EXPECT_NEAR(surfaceHalf.blue(), blend(settled.blue(), scrimHalf.blue()), 2.0);
    EXPECT_TRUE(results.empty());
}

TEST_F(DialogFade, ClosingFadesOutAndThenDeliversTheResult)
{
    struct Case
    {
        CloseBy by;
        int result;
    };
    const Case cases[]
        = {{CloseBy::cancel, 0}, {CloseBy::allow, 1}, {CloseBy::escape, -1}, {CloseBy::scrim, -1}};
    for (const Case &c : cases) {
        results.clear();
        const QImage page = render(window.get());
        AlertDialog *dialog = open();
        advance(kFadeMs);
        close(dialog, c.by);
        EXPECT_TRUE(dialog->isClosing()) << c.result;
        EXPECT_TRUE(dialog->isVisible()) << c.result;

        advance(kFadeMs / 2);
        EXPECT_GT(dialog->opacity(), 0.0) << c.result;
        EXPECT_LT(dialog->opacity(), 1.0) << c.result;
        EXPECT_TRUE(results.empty()) << c.result;
        EXPECT_TRUE(dialog->isVisible()) << c.result;

        advance(kFadeMs - kFadeMs / 2);
        EXPECT_EQ(results, std::vector<int> {c.result});
        EXPECT_FALSE(dialog->isVisible()) << c.result;
        EXPECT_EQ(pixelDifference(page, render(window.get())), 0.0) << c.result;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->findChild<AlertDialog *>(), nullptr) << c.result;
    }
}

TEST_F(DialogFade, FurtherClosesDuringTheFadeOutChangeNothing)
{
    AlertDialog *dialog = open();
    advance(kFadeMs);
    close(dialog, CloseBy::allow);
    advance(kFadeMs / 3);
    const double before = dialog->opacity();
    close(dialog, CloseBy::cancel);
    close(dialog, CloseBy::escape);
    close(dialog, CloseBy::scrim);
    dialog->finish(0);
    // The fade goes on from where it was and ends at its own time, with the first result.
    EXPECT_DOUBLE_EQ(dialog->opacity(), before);
    EXPECT_TRUE(results.empty());
    advance(kFadeMs - kFadeMs / 3);
    EXPECT_EQ(results, std::vector<int> {1});
    advance(kFadeMs);
    EXPECT_EQ(results, std::vector<int> {1});
}

TEST_F(DialogFade, ActionsAndEscWorkWhileTheDialogFadesIn)
{
    struct Case
    {
        int openForMs; // time on the clock before closing
        CloseBy by;
        int result;
    };
    const Case cases[] = {{0, CloseBy::allow, 1},
                          {kFadeMs / 2, CloseBy::escape, -1},
                          {kFadeMs / 3, CloseBy::cancel, 0}};
    for (const Case &c : cases) {
        results.clear();
        AlertDialog *dialog = open();
        advance(c.openForMs);
        const double reached = dialog->opacity();
        close(dialog, c.by);
        // Fading out starts from the opacity reached and never brightens.
        EXPECT_LE(dialog->opacity(), reached) << c.openForMs;
        if (reached > 0.0) {
            EXPECT_TRUE(results.empty()) << c.openForMs;
            advance(kFadeMs / 10);
            EXPECT_LT(dialog->opacity(), reached) << c.openForMs;
        }
        advance(kFadeMs);
        EXPECT_EQ(results, std::vector<int> {c.result}) << c.openForMs;
        EXPECT_FALSE(dialog->isVisible()) << c.openForMs;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
