#pragma once

#include "ui/screens/coming_soon/countdown.h"

#include <QDateTime>
#include <QWidget>
#include <array>
#include <functional>

class CountdownCard;
class QGridLayout;
class QTimer;
class ThemedLabel;
class QPushButton;
class TextField;

// The "coming soon" page: a live countdown to a launch moment fixed when the page opens
// (431982 seconds ahead), an e-mail field with "Subscribe" (which does nothing) and the way back.
// The remaining time is always the launch moment minus the clock's current time, truncated to
// whole seconds; once the moment is reached the cards show zero and the ticking stops for good.
class ComingSoonScreen : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit ComingSoonScreen(QWidget *parent = nullptr);
    // With a clock of its own instead of the system's local time.
    explicit ComingSoonScreen(Clock clock, QWidget *parent = nullptr);

    static constexpr qint64 kLaunchDelaySeconds = 431982;
    static constexpr int kTickMs = 1000;

    QDateTime launchMoment() const { return m_launch; }
    CountdownParts remaining() const { return m_remaining; }
    bool isCounting() const;
    // The four numbers as shown: days, hours, minutes, seconds.
    QStringList shownNumbers() const;

    // One tick of the countdown (what the timer does every second).
    void tick();

    // Whether the cards stand two by two (a narrow page) rather than in one row.
    bool cardsInTwoRows() const { return m_twoRows; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshTexts();
    void placeCards(bool twoRows);

    Clock m_clock;
    QDateTime m_launch;
    CountdownParts m_remaining;
    QTimer *m_timer;
    std::array<CountdownCard *, 4> m_cards {};
    QGridLayout *m_cardGrid;
    bool m_twoRows = false;
    ThemedLabel *m_title;
    ThemedLabel *m_subtitle;
    ThemedLabel *m_description;
    TextField *m_email;
    QPushButton *m_subscribe;
    QPushButton *m_back;
};
