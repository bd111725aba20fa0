/*
 * Drives the message-box prompt headlessly. whileAnswering polls for the modal QMessageBox that
 * each call opens, records its texts and button labels, and clicks the requested button. Tests can
 * then check both what was shown and what the prompt returned.
 */
#include "app/startup_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the message box showed, read while it is open, and the button that closed it.
struct Seen
{
    QString text;
    QString informative;
    QStringList buttons;
};

class StartupPromptTest : public ::testing::Test
{
protected:
    // Runs `ask` while a timer reads and answers the box it opens.
    template<typename Ask> Seen whileAnswering(const QString &answer, Ask ask)
    {
        auto seen = std::make_shared<Seen>();
        QTimer poll;
        // The timer only fires inside the box's modal event loop, and ticks before the box is
        // active return early. The first hit stops polling, so the box is answered once.
        QObject::connect(&poll, &QTimer::timeout, [&poll, seen, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            seen->text = box->text();
            seen->informative = box->informativeText();
            QAbstractButton *chosen = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                // Ampersand mnemonics are stripped, so "&Quit" matches the answer "Quit".
                const QString label = button->text().remove(QLatin1Char('&'));
                seen->buttons << label;
                if (label == answer)
                    chosen = button;
            }
            // An answer that names no button still closes the box with result 0, so a wrong label
            // fails an expectation instead of hanging the test.
            if (chosen)
                chosen->click();
            else
                box->done(0);
        });
        poll.start(10);
        ask();
        return *seen;
    }

    MessageBoxStartupPrompt prompt;
};

TEST_F(StartupPromptTest, AlreadyRunningSaysSoWithOneButton)
{
    const Seen seen = whileAnswering(QStringLiteral("OK"), [&] { prompt.showAlreadyRunning(); });
    EXPECT_EQ(seen.text, QStringLiteral("Quillary is already running."));
    EXPECT_EQ(seen.buttons, QStringList {QStringLiteral("OK")});
}

TEST_F(StartupPromptTest, OfferOfDefaultsReturnsTheUsersAnswer)
{
    const struct
    {
        const char *answer;
        bool starts;
    } cases[] = {{"Start with default settings", true}, {"Quit", false}};
    for (const auto &c : cases) {
        // Starts opposite to the expected value, so a call that never assigns cannot pass by
        // chance.
        bool starts = !c.starts;
        const Seen seen = whileAnswering(QString::fromUtf8(c.answer), [&] {
            starts = prompt.offerDefaults(QStringLiteral("Quillary cannot read its settings file"),
                                          QStringLiteral("bad frame"),
                                          QStringLiteral("what happens next"));
        });
        EXPECT_EQ(starts, c.starts) << c.answer;
        EXPECT_EQ(seen.text, QStringLiteral("Quillary cannot read its settings file"));
        // Only the ends of the informative text are pinned; the prompt may put other text between
        // the error and the next-steps line.
        EXPECT_TRUE(seen.informative.startsWith(QStringLiteral("bad frame")));
        EXPECT_TRUE(seen.informative.endsWith(QStringLiteral("what happens next")));
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Start with default settings")));
        EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Quit")));
    }
}

} // namespace
