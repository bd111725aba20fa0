/*
 * Implements a month calendar widget and a date picker dialog built on AlertDialog.
 * CalendarMonthView draws a weekday header row and one circular cell per day, starting day 1 in
 * its weekday's column from the locale's first day. Selection stays within an optional inclusive
 * range and moves by mouse, arrow or page keys. DatePickerDialog::open composes a header and three
 * stacked pages (calendar, year grid, typed entry) and wires them so the header and month label
 * follow the grid. A guard keeps OK from closing on a bad typed date, and the finished handler
 * reports the date from the page showing.
 */
#include "ui/widgets/material/date_picker.h"

#include "ui/style/component_look.h"
#include "ui/style/focus_ring.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/date_picker_modes.h"
#include "ui/widgets/material/material_metrics.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;
using Metrics = MaterialMetrics::DatePicker;

namespace {

// Example: Sunday (7) with Monday (1) first gives (7 - 1 + 7) % 7 = 6, the last column; with
// Sunday first it gives 0.
int columnOf(Qt::DayOfWeek day, Qt::DayOfWeek firstDay)
{
    return (int(day) - int(firstDay) + 7) % 7;
}

// The weekday's initial; locales without narrow names (such as C) give digits there.
QString weekdayInitial(int day)
{
    const QString narrow = QLocale().standaloneDayName(day, QLocale::NarrowFormat);
    // A narrow name starting with a digit is rejected in favour of the short name's first letter.
    if (!narrow.isEmpty() && !narrow.at(0).isDigit())
        return narrow;
    return QLocale().dayName(day, QLocale::ShortFormat).left(1);
}
} // namespace

// Starts with today both selected and shown.
CalendarMonthView::CalendarMonthView(QWidget *parent)
    : QWidget(parent)
    , m_selected(QDate::currentDate())
    , m_today(QDate::currentDate())
{
    // m_month always holds the first of the shown month, so setMonth compares whole months.
    m_month = QDate(m_selected.year(), m_selected.month(), 1);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    CatalogueName::setName(this, QStringLiteral("a11y.widgets.calendar"));
}

QSize CalendarMonthView::sizeHint() const
{
    // Seven cell columns, and one row more than the day rows for the weekday header.
    return QSize(7 * Metrics::cell, (Metrics::rows + 1) * Metrics::cell);
}

void CalendarMonthView::setDateRange(const QDate &first, const QDate &last)
{
    m_first = first;
    m_last = last;
    update();
}

// An invalid bound leaves that side open, and both bounds are inclusive. An invalid date is never
// selectable, which also rejects the empty result of dateAt.
bool CalendarMonthView::isSelectable(const QDate &date) const
{
    return date.isValid() && (!m_first.isValid() || date >= m_first)
        && (!m_last.isValid() || date <= m_last);
}

void CalendarMonthView::setSelectedDate(const QDate &date)
{
    // Out-of-range dates and the current selection do nothing and emit nothing, so keyboard moves
    // past a bound are dropped.
    if (!isSelectable(date) || date == m_selected)
        return;
    m_selected = date;
    // monthChanged, if the month changes, fires before selectedDateChanged, so listeners of the
    // latter see the new month.
    setMonth(date);
    setAccessibleDescription(QLocale().toString(date, QLocale::LongFormat));
    update();
    emit selectedDateChanged(date);
}

void CalendarMonthView::setMonth(const QDate &anyDayOfMonth)
{
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    if (first == m_month)
        return;
    m_month = first;
    update();
    emit monthChanged(first);
}

int CalendarMonthView::firstColumnOffset() const
{
    // Column of the month's first day; later days continue from it.
    return columnOf(Qt::DayOfWeek(m_month.dayOfWeek()), QLocale().firstDayOfWeek());
}

// Dates outside the shown month get an empty rect that contains no point. Row 0 is the weekday
// header. Example: first day in column 3, day 10 gives index 12, column 5, row 12 / 7 + 1 = 2; in
// right-to-left layout the column becomes 1.
QRect CalendarMonthView::dayRect(const QDate &date) const
{
    if (date.year() != m_month.year() || date.month() != m_month.month())
        return {};
    const int index = firstColumnOffset() + date.day() - 1;
    int column = index % 7;
    if (layoutDirection() == Qt::RightToLeft)
        column = 6 - column;
    return QRect(column * Metrics::cell, (index / 7 + 1) * Metrics::cell, Metrics::cell,
                 Metrics::cell);
}

QDate CalendarMonthView::dateAt(const QPoint &pos) const
{
    // Returns an invalid date for the header, the blank cells and points outside the grid.
    for (int d = 1; d <= m_month.daysInMonth(); ++d) {
        const QDate date(m_month.year(), m_month.month(), d);
        if (dayRect(date).contains(pos))
            return date;
    }
    return {};
}

void CalendarMonthView::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const ThemeColorScheme &cs = theme.colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Weekday initials, from the locale's first day of the week.
    painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyLarge));
    painter.setPen(cs.onSurface().toQColor());
    const Qt::DayOfWeek first = QLocale().firstDayOfWeek();
    for (int c = 0; c < 7; ++c) {
        // Qt numbers Monday 1 to Sunday 7. Example: first = Sunday (7), c = 1 gives (6 + 1) % 7 +
        // 1 = 1, Monday.
        const int day = (int(first) - 1 + c) % 7 + 1;
        const int column = rtl ? 6 - c : c;
        painter.drawText(QRect(column * Metrics::cell, 0, Metrics::cell, Metrics::cell),
                         Qt::AlignCenter, weekdayInitial(day));
    }
    QStyleOption option;
    option.initFrom(this);
    // The focus ring is drawn only around the selected day.
    const bool ring = FocusRing::isVisible(&option, this);
    for (int d = 1; d <= m_month.daysInMonth(); ++d) {
        const QDate date(m_month.year(), m_month.month(), d);
        // Inset 2 px so neighbouring circles do not touch.
        const QRectF cell = QRectF(dayRect(date)).adjusted(2, 2, -2, -2);
        QPainterPath circle;
        circle.addEllipse(cell);
        QColor text = cs.onSurface();
        // Out-of-range days dim to 38% alpha, the selected day fills with primary, and today gets
        // a 1 px outline; a selected today draws as selected.
        if (!isSelectable(date)) {
            text.setAlphaF(0.38f);
        } else if (date == m_selected) {
            painter.fillPath(circle, cs.primary().toQColor());
            text = cs.onPrimary();
            if (ring)
                FocusRing::paint(painter, cell, cell.width() / 2, QRectF(rect()),
                                 cs.secondary().toQColor());
        } else if (date == m_today) {
            const QColor today = theme.datePickerTheme.todayColor;
            painter.setPen(QPen(today, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(cell.adjusted(0.5, 0.5, -0.5, -0.5));
            text = today;
        }
        // The hover layer uses the text colour chosen above, over any fill.
        if (date == m_hovered) {
            StateLayerLevels levels;
            levels.hovered = 1;
            StateLayer::paint(painter, circle, text, levels);
        }
        painter.setPen(text);
        painter.drawText(cell, Qt::AlignCenter, QLocale().toString(d));
    }
}

void CalendarMonthView::mousePressEvent(QMouseEvent *event)
{
    // Presses outside any day give an invalid date and are ignored.
    const QDate date = dateAt(event->position().toPoint());
    if (isSelectable(date))
        setSelectedDate(date);
}

// Mouse tracking, set in the constructor, brings moves without a held button; repaints only when
// the hovered day changes.
void CalendarMonthView::mouseMoveEvent(QMouseEvent *event)
{
    const QDate date = dateAt(event->position().toPoint());
    if (date != m_hovered) {
        m_hovered = date;
        update();
    }
}

void CalendarMonthView::leaveEvent(QEvent *)
{
    m_hovered = QDate();
    update();
}

void CalendarMonthView::keyPressEvent(QKeyEvent *event)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Arrows move a day or a week, with Left and Right swapped in right-to-left layout, and page
    // keys move a month. Every move goes through setSelectedDate, so it stops at the range bounds
    // and can change the shown month.
    switch (event->key()) {
    case Qt::Key_Left:
        setSelectedDate(m_selected.addDays(rtl ? 1 : -1));
        break;
    case Qt::Key_Right:
        setSelectedDate(m_selected.addDays(rtl ? -1 : 1));
        break;
    case Qt::Key_Up:
        setSelectedDate(m_selected.addDays(-7));
        break;
    case Qt::Key_Down:
        setSelectedDate(m_selected.addDays(7));
        break;
    case Qt::Key_PageUp:
        setSelectedDate(m_selected.addMonths(-1));
        break;
    case Qt::Key_PageDown:
        setSelectedDate(m_selected.addMonths(1));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

namespace {

// The coloured header of the date picker: "Select date" and the chosen date.
class DateHeader : public QWidget
{
public:
    // 96 px leaves room for the label row and the headline below it.
    explicit DateHeader(QWidget *parent)
        : QWidget(parent)
    {
        setMinimumHeight(96);
    }
    void setDate(const QDate &date)
    {
        m_date = date;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeData &theme = Theme::current();
        const DatePickerThemeData &t = theme.datePickerTheme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        // The fill stops 1 px above the bottom, where the divider line is drawn.
        Shape::fill(painter, Shape::roundedRect(r.adjusted(0, 0, 0, -1), 12),
                    t.headerBackgroundColor);
        painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), t.dividerColor.toQColor());
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
        painter.setPen(t.headerForegroundColor.toQColor());
        painter.setFont(PaintUtil::font(theme, TextStyleRole::labelLarge));
        // Text is inset 12 px on each side: the label in a 24 px row at y 8, the date in the rest
        // below y 36.
        PaintUtil::drawText(painter, QRectF(12, 8, r.width() - 24, 24), align,
                            QStringLiteral("Select date"));
        painter.setFont(PaintUtil::font(theme, TextStyleRole::headlineLarge));
        PaintUtil::drawText(painter, QRectF(12, 36, r.width() - 24, r.height() - 44), align,
                            QLocale().toString(m_date, QStringLiteral("ddd, MMM d")));
    }

private:
    QDate m_date;
};

QToolButton *arrowButton(const QString &icon, const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(MaterialIcon::icon(icon));
    b->setToolTip(name);
    b->setAccessibleName(name);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// The actions are Cancel (0) and OK (1), so result 1 means confirm. All picker controls sit in one
// content widget, handed to addContentWidget after the initial selection is set.
AlertDialog *DatePickerDialog::open(QWidget *anchor, const QDate &initial,
                                    std::function<void(std::optional<QDate>)> done,
                                    const QDate &first, const QDate &last)
{
    AlertDialog *dialog = AlertDialog::open(anchor, QString(), QString(),
                                            {QStringLiteral("Cancel"), QStringLiteral("OK")});
    // The surface takes the date-picker theme's colour, radius, elevation and tint.
    dialog->setSurfaceKind(AlertDialog::Surface::datePicker);
    auto *content = new QWidget();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *header = new DateHeader(content);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 4, 4);
    headerRow->addStretch(1);
    auto *modeButton
        = arrowButton(QStringLiteral("edit"), QStringLiteral("Switch to input"), header);
    headerRow->addWidget(modeButton, 0, Qt::AlignBottom);
    column->addWidget(header);

    // Calendar mode: month navigation over the month grid; the month button opens the years.
    auto *pages = new QStackedWidget(content);
    auto *calendar = new QWidget(pages);
    auto *calendarColumn = new QVBoxLayout(calendar);
    calendarColumn->setContentsMargins(0, 0, 0, 0);
    auto *navigation = new QHBoxLayout();
    auto *monthButton = new QToolButton(calendar);
    monthButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    monthButton->setIcon(MaterialIcon::icon(QStringLiteral("arrow_drop_down")));
    // Flipping the button's own direction puts the drop-down icon after the text in either locale
    // direction.
    monthButton->setLayoutDirection(monthButton->layoutDirection() == Qt::RightToLeft
                                        ? Qt::LeftToRight
                                        : Qt::RightToLeft); // icon after the text
    monthButton->setAutoRaise(true);
    CatalogueName::setName(monthButton, QStringLiteral("a11y.widgets.selectYear"));
    auto *previous
        = arrowButton(QStringLiteral("chevron_left"), QStringLiteral("Previous month"), calendar);
    auto *next
        = arrowButton(QStringLiteral("chevron_right"), QStringLiteral("Next month"), calendar);
    navigation->addWidget(monthButton);
    navigation->addStretch(1);
    navigation->addWidget(previous);
    navigation->addWidget(next);
    calendarColumn->addLayout(navigation);
    auto *grid = new CalendarMonthView(calendar);
    calendarColumn->addWidget(grid, 0, Qt::AlignHCenter);
    pages->addWidget(calendar);

    // Page indexes follow insertion order: 0 calendar, 1 years 1900 to 2100, 2 typed entry; the
    // handlers below test these numbers.
    auto *years = new YearGrid(1900, 2100, pages);
    pages->addWidget(years);
    auto *entry = new DateEntryField(pages);
    auto *entryPage = new QWidget(pages);
    auto *entryColumn = new QVBoxLayout(entryPage);
    entryColumn->setContentsMargins(12, 8, 12, 8);
    entryColumn->addWidget(entry);
    entryColumn->addStretch(1);
    pages->addWidget(entryPage);
    column->addWidget(pages);

    // Reads the grid each time, so the header and the month label follow both selection and month
    // changes.
    auto refresh = [header, monthButton, grid] {
        header->setDate(grid->selectedDate());
        monthButton->setText(QLocale().toString(grid->month(), QStringLiteral("MMMM yyyy")));
    };
    QObject::connect(grid, &CalendarMonthView::selectedDateChanged, content, refresh);
    QObject::connect(grid, &CalendarMonthView::monthChanged, content, refresh);
    QObject::connect(previous, &QToolButton::clicked, grid,
                     [grid] { grid->setMonth(grid->month().addMonths(-1)); });
    QObject::connect(next, &QToolButton::clicked, grid,
                     [grid] { grid->setMonth(grid->month().addMonths(1)); });
    // Toggles between the calendar and the years; from the entry page it opens the years.
    QObject::connect(monthButton, &QToolButton::clicked, pages, [pages, years, grid] {
        const bool showYears = pages->currentIndex() != 1;
        pages->setCurrentIndex(showYears ? 1 : 0);
        if (showYears) {
            years->setYear(grid->month().year());
            years->setFocus(Qt::OtherFocusReason);
        } else {
            grid->setFocus(Qt::OtherFocusReason);
        }
    });
    // Keeps the shown month of the year and returns to the calendar; the selected date is
    // unchanged.
    QObject::connect(years, &YearGrid::yearChosen, grid, [pages, grid](int year) {
        const QDate month = grid->month();
        grid->setMonth(QDate(year, month.month(), 1));
        pages->setCurrentIndex(0);
        grid->setFocus(Qt::OtherFocusReason);
    });
    // Input mode and back: the entry starts at the chosen date and a valid entry is kept.
    QObject::connect(modeButton, &QToolButton::clicked, pages, [=] {
        const bool toInput = pages->currentIndex() != 2;
        if (toInput) {
            entry->setDate(grid->selectedDate());
            pages->setCurrentIndex(2);
            entry->lineEdit()->setFocus(Qt::OtherFocusReason);
        } else {
            if (const auto typed = entry->date())
                grid->setSelectedDate(*typed);
            pages->setCurrentIndex(0);
            grid->setFocus(Qt::OtherFocusReason);
        }
        const QString icon = toInput ? QStringLiteral("calendar_today") : QStringLiteral("edit");
        const QString name
            = toInput ? QStringLiteral("Switch to calendar") : QStringLiteral("Switch to input");
        modeButton->setIcon(MaterialIcon::icon(icon));
        modeButton->setToolTip(name);
        modeButton->setAccessibleName(name);
    });
    // While typing, the header previews each date that parses without touching the grid.
    QObject::connect(entry, &TextField::textChanged, header, [header, entry] {
        if (const auto typed = entry->date())
            header->setDate(*typed);
    });
    // The range is set before the initial selection, so an initial date outside it is rejected.
    grid->setDateRange(first, last);
    grid->setSelectedDate(initial.isValid() ? initial : QDate::currentDate());
    // Needed because setSelectedDate emits nothing when the initial date equals the grid's
    // starting date.
    refresh();
    dialog->addContentWidget(content);
    grid->setFocus(Qt::OtherFocusReason);

    // OK with an entry that is not a date (or one out of range) keeps the dialog open.
    QPointer<QStackedWidget> modes(pages);
    // The QPointer lets the guard tell when the pages widget is gone. Example: with last on the
    // 31st, a typed 2nd of the next month parses but fails isSelectable, so OK keeps the dialog
    // open.
    dialog->setActionGuard([modes, entry, grid](int action) {
        // Only OK on the entry page is checked; Cancel, dismissal and OK from the other pages
        // pass.
        if (action != 1 || !modes || modes->currentIndex() != 2)
            return true;
        const auto typed = entry->date();
        return typed.has_value() && grid->isSelectable(*typed);
    });
    QPointer<CalendarMonthView> view(grid);
    QObject::connect(dialog, &AlertDialog::finished, dialog,
                     [view, modes, entry, done = std::move(done)](int result) {
                         if (!done)
                             return;
                         // Anything but OK, or a grid that is gone, reports no date.
                         if (result != 1 || !view) {
                             done(std::nullopt);
                             return;
                         }
                         // On the entry page the typed date is reported as parsed; otherwise the
                         // grid's selection.
                         if (modes && modes->currentIndex() == 2)
                             done(entry->date());
                         else
                             done(view->selectedDate());
                     });
    return dialog;
}
