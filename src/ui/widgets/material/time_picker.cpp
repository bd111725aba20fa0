/*
 * Lets the user pick an hour and minute either on a clock dial or by typing into hour and minute
 * boxes, with an AM/PM switch when not in 24-hour mode. TimePickerPanel holds the time without
 * seconds, which box is active, and any digit typed but not yet complete. After construction,
 * setTime() is the only place the time changes and timeChanged is emitted. Mouse, keyboard and
 * dial dragging all end in setTime() or setChoosingMinutes(). TimePickerDialog::open() puts a
 * panel in an AlertDialog with a mode-switch button and reports the chosen time, or none, through
 * a callback when the dialog finishes.
 */
#include "ui/widgets/material/time_picker.h"

#include "ui/style/focus_ring.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/material_metrics.h"
#include "ui/widgets/material/themed_label.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace quillary;
using Metrics = MaterialMetrics::TimePicker;

namespace {

// A short time format with no 'a' or 'A' (QLocale's AM/PM marker) is taken as 24-hour. For
// example, "HH:mm" is 24-hour and "h:mm AP" is 12-hour.
bool localeUses24Hours()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    return !format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}
} // namespace

// Seconds are dropped, and an invalid initial time starts at midnight.
TimePickerPanel::TimePickerPanel(const QTime &initial, QWidget *parent)
    : QWidget(parent)
    , m_time(initial.isValid() ? QTime(initial.hour(), initial.minute()) : QTime(0, 0))
    , m_24h(localeUses24Hours())
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    CatalogueName::setName(this, QStringLiteral("a11y.widgets.selectTime"));
}

QSize TimePickerPanel::sizeHint() const
{
    const qreal below
        = m_mode == EntryMode::input ? Metrics::inputLabel : Metrics::gap + Metrics::dial;
    // Width is the larger of the dial and the box row: two boxes, a gap, a 52 px AM/PM column and
    // 12 px before it. Input mode drops the dial height.
    return QSize(qCeil(std::max(Metrics::dial, 2 * Metrics::boxWidth + Metrics::gap + 52 + 12)),
                 qCeil(Metrics::boxHeight + below));
}

void TimePickerPanel::setTime(const QTime &time)
{
    // Invalid or unchanged times are ignored, so timeChanged fires only on a real change.
    if (!time.isValid() || time == m_time)
        return;
    m_time = QTime(time.hour(), time.minute());
    setAccessibleDescription(QLocale().toString(m_time, QLocale::ShortFormat));
    update();
    emit timeChanged(m_time);
}

void TimePickerPanel::setChoosingMinutes(bool minutes)
{
    m_minutes = minutes;
    // Switching boxes abandons a half-typed value.
    m_typed.clear();
    update();
}

void TimePickerPanel::setEntryMode(EntryMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_typed.clear();
    m_dragging = false;
    updateGeometry();
    update();
}

QString TimePickerPanel::boxText(bool minutes) const
{
    // Pending digits are shown only in the active box, and only while typing.
    if (m_mode == EntryMode::input && minutes == m_minutes && !m_typed.isEmpty())
        return m_typed;
    // On a 12-hour clock, hours 0 and 12 show as 12, and 13 shows as 1.
    const int shownHour
        = m_24h ? m_time.hour() : (m_time.hour() % 12 == 0 ? 12 : m_time.hour() % 12);
    return QStringLiteral("%1").arg(minutes ? m_time.minute() : shownHour, 2, 10, QLatin1Char('0'));
}

// Example on a 12-hour clock: "1" is accepted and waits, because 1 * 10 = 10 is not more than 12.
// "3" after it makes 13, which is rejected and returns false with "1" kept. "5" alone completes at
// once, because 50 > 12. For minutes, "6" completes as 6, because 60 > 59.
bool TimePickerPanel::typeDigit(int digit)
{
    const QString typed = m_typed + QChar(u'0' + digit);
    const int value = typed.toInt();
    const int max = m_minutes ? 59 : (m_24h ? 23 : 12);
    const bool twelveHour = !m_minutes && !m_24h;
    // "0" may start "01".."09" on a 12-hour clock, but "00" is no hour there.
    if (value > max || (twelveHour && typed.size() == 2 && value == 0))
        return false;
    m_typed = typed;
    if (m_minutes)
        setTime(QTime(m_time.hour(), value));
    else if (m_24h)
        setTime(QTime(value, m_time.minute()));
    else if (value > 0)
        setTime(QTime(value % 12 + (m_time.hour() >= 12 ? 12 : 0), m_time.minute()));
    // A box is complete with two digits or when no second digit could follow; a complete hour
    // moves on to the minutes.
    if (typed.size() == 2 || value * 10 > max) {
        m_typed.clear();
        if (!m_minutes)
            setChoosingMinutes(true);
    }
    update();
    return true;
}

void TimePickerPanel::eraseDigit()
{
    // At most one digit is ever pending (a second completes the box): it is taken back, the
    // box shows the time again.
    m_typed.clear();
    // The time already set by that digit is not reverted; only the typed text goes.
    update();
}

void TimePickerPanel::set24Hours(bool on)
{
    m_24h = on;
    update();
}

QRectF TimePickerPanel::hourBox() const
{
    // The row holds the hour box, a 24 px colon column and the minute box, plus the 12 px gap and
    // 52 px AM/PM column on a 12-hour clock. The row is centred horizontally.
    const qreal total = 2 * Metrics::boxWidth + 24 + (m_24h ? 0 : 12 + 52);
    const qreal left = (width() - total) / 2;
    return QRectF(left, 0, Metrics::boxWidth, Metrics::boxHeight);
}

QRectF TimePickerPanel::minuteBox() const
{
    return hourBox().translated(Metrics::boxWidth + 24, 0);
}

QRectF TimePickerPanel::amBox() const
{
    const QRectF m = minuteBox();
    // AM takes the upper half of the box height and PM the lower half.
    return QRectF(m.right() + 12, 0, 52, Metrics::boxHeight / 2);
}

QRectF TimePickerPanel::pmBox() const
{
    return amBox().translated(0, Metrics::boxHeight / 2);
}

QRectF TimePickerPanel::dialRect() const
{
    return QRectF((width() - Metrics::dial) / 2, Metrics::boxHeight + Metrics::gap, Metrics::dial,
                  Metrics::dial);
}

QPointF TimePickerPanel::dialCentre() const
{
    return dialRect().center();
}

QPointF TimePickerPanel::dialPosition(int value, bool minutes) const
{
    // 12 (or 0 minutes) at the top, clockwise; 24-hour dials put 0 and 13..23 on an inner ring.
    const qreal outer = Metrics::dial / 2 - Metrics::number / 2 - 4;
    qreal radius = outer;
    qreal fraction;
    // Example: 15 minutes gives fraction 0.25, angle π/2, so the point lies radius to the right of
    // the centre. y is subtracted because screen y grows downward.
    if (minutes) {
        fraction = value / 60.0;
    } else {
        // % 24 folds 24 onto 0, which is how the "00" label finds its place.
        const int h = value % 24;
        if (m_24h && (h == 0 || h > 12))
            radius = outer - 52;
        fraction = (h % 12) / 12.0;
    }
    const qreal angle = fraction * 2 * M_PI;
    const QPointF c = dialCentre();
    return QPointF(c.x() + radius * std::sin(angle), c.y() - radius * std::cos(angle));
}

void TimePickerPanel::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const TimePickerThemeData &t = theme.timePickerTheme;
    const ThemeColorScheme &cs = theme.colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QStyleOption option;
    option.initFrom(this);
    const bool ring = FocusRing::isVisible(&option, this);

    // Hour and minute boxes; the active one in the primary container colours.
    auto box = [&](const QRectF &r, const QString &text, bool active) {
        // In input mode the active box keeps the normal fill and gets an outline, so it looks like
        // a focused text field.
        const bool typing = m_mode == EntryMode::input;
        Shape::fill(painter, Shape::roundedRect(r, t.elementRadius),
                    active && !typing ? cs.primaryContainer().toQColor()
                                      : t.hourMinuteColor.toQColor());
        // Typing: the active box is a focused text field, outlined in the primary colour.
        if (active && typing)
            Shape::stroke(painter, r, t.elementRadius, 2, cs.primary());
        else if (active && ring)
            FocusRing::paint(painter, r, t.elementRadius, QRectF(rect()), cs.secondary());
        painter.setPen(active && !typing ? cs.onPrimaryContainer().toQColor()
                                         : cs.onSurface().toQColor());
        painter.setFont(PaintUtil::font(theme, TextStyleRole::displayMedium));
        painter.drawText(r, Qt::AlignCenter, text);
    };
    box(hourBox(), boxText(false), !m_minutes);
    box(minuteBox(), boxText(true), m_minutes);
    painter.setPen(cs.onSurface().toQColor());
    painter.setFont(PaintUtil::font(theme, TextStyleRole::displayMedium));
    painter.drawText(QRectF(hourBox().right(), 0, 24, Metrics::boxHeight), Qt::AlignCenter,
                     QStringLiteral(":"));
    if (!m_24h) {
        const bool pm = m_time.hour() >= 12;
        const QRectF both = amBox().united(pmBox());
        // The selected half is filled under a clip to the rounded outline of both boxes, so its
        // corners follow the shared border.
        for (const bool isPm : {false, true}) {
            const QRectF r = isPm ? pmBox() : amBox();
            if (isPm == pm) {
                painter.save();
                painter.setClipPath(Shape::roundedRect(both, t.elementRadius));
                painter.fillRect(r, cs.tertiaryContainer().toQColor());
                painter.restore();
            }
            painter.setPen(isPm == pm ? cs.onTertiaryContainer().toQColor()
                                      : cs.onSurfaceVariant().toQColor());
            painter.setFont(PaintUtil::font(theme, TextStyleRole::titleMedium));
            painter.drawText(r, Qt::AlignCenter, isPm ? QLocale().pmText() : QLocale().amText());
        }
        painter.fillRect(QRectF(both.left(), both.center().y() - 0.5, both.width(), 1),
                         cs.outline().toQColor());
        Shape::stroke(painter, both, t.elementRadius, 1, cs.outline());
    }

    if (m_mode == EntryMode::input) {
        painter.setPen(cs.onSurfaceVariant().toQColor());
        painter.setFont(PaintUtil::font(theme, TextStyleRole::bodySmall));
        for (const bool minutes : {false, true}) {
            const QRectF r = minutes ? minuteBox() : hourBox();
            PaintUtil::drawText(
                painter, QRectF(r.left(), r.bottom() + 4, r.width(), Metrics::inputLabel - 4),
                Qt::AlignLeft | Qt::AlignTop,
                minutes ? QStringLiteral("Minute") : QStringLiteral("Hour"));
        }
        // Input mode has no dial, only the Hour and Minute captions under the boxes.
        return;
    }

    // The dial with its hand.
    const QRectF dial = dialRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(t.dialBackgroundColor.toQColor());
    painter.drawEllipse(dial);
    const int value = m_minutes ? m_time.minute() : m_time.hour();
    const QPointF hand = dialPosition(value, m_minutes);
    painter.setPen(QPen(cs.primary().toQColor(), 2));
    painter.drawLine(dialCentre(), hand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cs.primary().toQColor());
    painter.drawEllipse(dialCentre(), 4, 4);
    painter.drawEllipse(hand, Metrics::number / 2, Metrics::number / 2);
    painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyLarge));
    auto label = [&](int v, bool minutes, const QString &text) {
        const QPointF p = dialPosition(v, minutes);
        // A number is selected when it sits within 1 px of the hand's end, and it is then drawn on
        // the filled hand circle. Minutes that are not multiples of 5 select no label.
        const bool selected = QLineF(p, hand).length() < 1;
        painter.setPen(selected ? cs.onPrimary().toQColor() : cs.onSurface().toQColor());
        painter.drawText(QRectF(p.x() - Metrics::number / 2, p.y() - Metrics::number / 2,
                                Metrics::number, Metrics::number),
                         Qt::AlignCenter, text);
    };
    if (m_minutes) {
        for (int m = 0; m < 60; m += 5)
            label(m, true, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    } else {
        for (int h = 1; h <= 12; ++h)
            label(h, false, QString::number(h));
        if (m_24h) {
            for (int h = 13; h <= 24; ++h)
                label(h % 24, false, h == 24 ? QStringLiteral("00") : QString::number(h));
        }
    }
}

void TimePickerPanel::pickOnDial(const QPointF &pos)
{
    const QPointF d = pos - dialCentre();
    // atan2(x, -y) measures clockwise from the top, matching dialPosition(). For example, d = (10,
    // 0) gives π/2, which is 15 minutes or 3 o'clock.
    qreal angle = std::atan2(d.x(), -d.y());
    if (angle < 0)
        angle += 2 * M_PI;
    const qreal fraction = angle / (2 * M_PI);
    if (m_minutes) {
        // Rounding just left of the top can give 60, and % 60 wraps it to 0.
        setTime(QTime(m_time.hour(), int(std::lround(fraction * 60)) % 60));
        return;
    }
    int h = int(std::lround(fraction * 12)) % 12; // 0 is the top
    const qreal distance = std::hypot(d.x(), d.y());
    // The threshold lies 26 px inside the outer ring, halfway to the inner ring 52 px in.
    const bool inner = m_24h && distance < Metrics::dial / 2 - Metrics::number / 2 - 4 - 26;
    if (m_24h)
        h = inner ? (h == 0 ? 0 : h + 12) : (h == 0 ? 12 : h);
    else
        h = (m_time.hour() >= 12 ? 12 : 0) + h;
    setTime(QTime(h, m_time.minute()));
}

void TimePickerPanel::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    if (hourBox().contains(p)) {
        setChoosingMinutes(false);
    } else if (minuteBox().contains(p)) {
        setChoosingMinutes(true);
    } else if (!m_24h && amBox().contains(p)) {
        setTime(QTime(m_time.hour() % 12, m_time.minute()));
    } else if (!m_24h && pmBox().contains(p)) {
        setTime(QTime(m_time.hour() % 12 + 12, m_time.minute()));
    } else if (m_mode == EntryMode::dial && QLineF(p, dialCentre()).length() <= Metrics::dial / 2) {
        m_dragging = true;
        pickOnDial(p);
    }
}

void TimePickerPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        pickOnDial(event->position());
}

void TimePickerPanel::mouseReleaseEvent(QMouseEvent *)
{
    // Choosing an hour moves on to the minutes.
    if (m_dragging && !m_minutes)
        setChoosingMinutes(true);
    m_dragging = false;
}

void TimePickerPanel::keyPressEvent(QKeyEvent *event)
{
    if (m_mode == EntryMode::input) {
        const int key = event->key();
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            typeDigit(key - Qt::Key_0);
            return;
        }
        if (key == Qt::Key_Backspace) {
            eraseDigit();
            return;
        }
        // A and P set the half without touching the hour within it.
        if (!m_24h && (key == Qt::Key_A || key == Qt::Key_P)) {
            setTime(QTime(m_time.hour() % 12 + (key == Qt::Key_P ? 12 : 0), m_time.minute()));
            return;
        }
    }
    const int sign = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (sign == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Steps wrap without carrying. For example, minute 59 + 1 becomes 0 with the hour unchanged,
    // and hour 0 − 1 becomes 23.
    if (m_minutes)
        setTime(QTime(m_time.hour(), (m_time.minute() + 60 + sign) % 60));
    else
        setTime(QTime((m_time.hour() + 24 + sign) % 24, m_time.minute()));
}

bool TimePickerPanel::focusNextPrevChild(bool next)
{
    // Tab goes from the hour to the minutes before leaving.
    if (hasFocus() && next && !m_minutes) {
        setChoosingMinutes(true);
        return true;
    }
    if (hasFocus() && !next && m_minutes) {
        setChoosingMinutes(false);
        return true;
    }
    // From the minutes going forward, or from the hour going back, focus leaves the panel as
    // usual.
    return QWidget::focusNextPrevChild(next);
}

AlertDialog *TimePickerDialog::open(QWidget *anchor, const QTime &initial,
                                    std::function<void(std::optional<QTime>)> done)
{
    // The dialog's result 1 is treated as OK below.
    AlertDialog *dialog = AlertDialog::open(anchor, QString(), QString(),
                                            {QStringLiteral("Cancel"), QStringLiteral("OK")});
    dialog->setSurfaceKind(AlertDialog::Surface::timePicker);
    auto *content = new QWidget();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *title
        = new ThemedLabel(QStringLiteral("Select time"), TextStyleRole::labelMedium, content);
    title->setColor([](const ThemeData &t) { return t.colorScheme.onSurfaceVariant().toQColor(); });
    column->addWidget(title);
    auto *panel = new TimePickerPanel(initial, content);
    column->addWidget(panel, 0, Qt::AlignHCenter);
    dialog->addContentWidget(content);

    // The switch between the dial and typing, at the start of the actions.
    auto *modeButton = new QToolButton();
    modeButton->setAutoRaise(true);
    // The icon and name describe the mode the button switches to, not the current one.
    const auto showMode = [modeButton, title](TimePickerPanel::EntryMode mode) {
        const bool typing = mode == TimePickerPanel::EntryMode::input;
        const QString name = typing ? QStringLiteral("Switch to dial picker mode")
                                    : QStringLiteral("Switch to text input mode");
        modeButton->setIcon(
            MaterialIcon::icon(typing ? QStringLiteral("schedule") : QStringLiteral("keyboard")));
        modeButton->setToolTip(name);
        modeButton->setAccessibleName(name);
        title->setText(typing ? QStringLiteral("Enter time") : QStringLiteral("Select time"));
    };
    showMode(panel->entryMode());
    // The panel is the connection's context, so the connection goes away with the panel.
    QObject::connect(modeButton, &QToolButton::clicked, panel, [panel, showMode] {
        const auto mode = panel->entryMode() == TimePickerPanel::EntryMode::dial
            ? TimePickerPanel::EntryMode::input
            : TimePickerPanel::EntryMode::dial;
        panel->setEntryMode(mode);
        showMode(mode);
        // Focus goes back to the panel so typed digits or arrow keys reach it after the button
        // click.
        panel->setFocus(Qt::OtherFocusReason);
    });
    dialog->addLeadingWidget(modeButton);
    panel->setFocus(Qt::OtherFocusReason);
    // Guards the panel's deletion before finished is emitted. The time is read only if the panel
    // still exists.
    QPointer<TimePickerPanel> view(panel);
    QObject::connect(
        dialog, &AlertDialog::finished, dialog, [view, done = std::move(done)](int result) {
            // An empty callback is allowed. Any result other than 1 reports std::nullopt.
            if (done)
                done(result == 1 && view ? std::optional<QTime>(view->time()) : std::nullopt);
        });
    return dialog;
}
