#include "date_picker.h"

#include "alert_dialog.h"
#include "component_look.h"
#include "focus_ring.h"
#include "material_icon.h"
#include "paint_util.h"
#include "shape.h"
#include "state_layer.h"
#include "theme.h"
#include "themed_label.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;

namespace {
constexpr int kCell = 40;
constexpr int kRows = 6;

int columnOf(Qt::DayOfWeek day, Qt::DayOfWeek firstDay)
{
    return (int(day) - int(firstDay) + 7) % 7;
}

// The weekday's initial; locales without narrow names (such as C) give digits there.
QString weekdayInitial(int day)
{
    const QString narrow = QLocale().standaloneDayName(day, QLocale::NarrowFormat);
    if (!narrow.isEmpty() && !narrow.at(0).isDigit())
        return narrow;
    return QLocale().dayName(day, QLocale::ShortFormat).left(1);
}
} // namespace

CalendarMonthView::CalendarMonthView(QWidget *parent)
    : QWidget(parent)
    , m_selected(QDate::currentDate())
    , m_today(QDate::currentDate())
{
    m_month = QDate(m_selected.year(), m_selected.month(), 1);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Calendar"));
}

QSize CalendarMonthView::sizeHint() const
{
    return QSize(7 * kCell, (kRows + 1) * kCell);
}

void CalendarMonthView::setSelectedDate(const QDate &date)
{
    if (!date.isValid() || date == m_selected)
        return;
    m_selected = date;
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
    return columnOf(Qt::DayOfWeek(m_month.dayOfWeek()), QLocale().firstDayOfWeek());
}

QRect CalendarMonthView::dayRect(const QDate &date) const
{
    if (date.year() != m_month.year() || date.month() != m_month.month())
        return {};
    const int index = firstColumnOffset() + date.day() - 1;
    int column = index % 7;
    if (layoutDirection() == Qt::RightToLeft)
        column = 6 - column;
    return QRect(column * kCell, (index / 7 + 1) * kCell, kCell, kCell);
}

QDate CalendarMonthView::dateAt(const QPoint &pos) const
{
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
        const int day = (int(first) - 1 + c) % 7 + 1;
        const int column = rtl ? 6 - c : c;
        painter.drawText(QRect(column * kCell, 0, kCell, kCell), Qt::AlignCenter,
                         weekdayInitial(day));
    }
    QStyleOption option;
    option.initFrom(this);
    const bool ring = FocusRing::isVisible(&option, this);
    for (int d = 1; d <= m_month.daysInMonth(); ++d) {
        const QDate date(m_month.year(), m_month.month(), d);
        const QRectF cell = QRectF(dayRect(date)).adjusted(2, 2, -2, -2);
        QPainterPath circle;
        circle.addEllipse(cell);
        QColor text = cs.onSurface();
        if (date == m_selected) {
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
    const QDate date = dateAt(event->position().toPoint());
    if (date.isValid())
        setSelectedDate(date);
}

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
        Shape::fill(painter, Shape::roundedRect(r.adjusted(0, 0, 0, -1), 12),
                    t.headerBackgroundColor);
        painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), t.dividerColor.toQColor());
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
        painter.setPen(t.headerForegroundColor.toQColor());
        painter.setFont(PaintUtil::font(theme, TextStyleRole::labelLarge));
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

AlertDialog *DatePickerDialog::open(QWidget *anchor, const QDate &initial,
                                    std::function<void(std::optional<QDate>)> done)
{
    AlertDialog *dialog = AlertDialog::open(anchor, QString(), QString(),
                                            {QStringLiteral("Cancel"), QStringLiteral("OK")});
    dialog->setSurfaceKind(AlertDialog::Surface::datePicker);
    auto *content = new QWidget();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *header = new DateHeader(content);
    column->addWidget(header);
    auto *navigation = new QHBoxLayout();
    auto *monthLabel = new ThemedLabel(QString(), TextStyleRole::titleSmall, content);
    auto *previous
        = arrowButton(QStringLiteral("chevron_left"), QStringLiteral("Previous month"), content);
    auto *next
        = arrowButton(QStringLiteral("chevron_right"), QStringLiteral("Next month"), content);
    navigation->addWidget(monthLabel, 1);
    navigation->addWidget(previous);
    navigation->addWidget(next);
    column->addLayout(navigation);
    auto *grid = new CalendarMonthView(content);
    column->addWidget(grid, 0, Qt::AlignHCenter);

    auto refresh = [header, monthLabel, grid] {
        header->setDate(grid->selectedDate());
        monthLabel->setText(QLocale().toString(grid->month(), QStringLiteral("MMMM yyyy")));
    };
    QObject::connect(grid, &CalendarMonthView::selectedDateChanged, content, refresh);
    QObject::connect(grid, &CalendarMonthView::monthChanged, content, refresh);
    QObject::connect(previous, &QToolButton::clicked, grid,
                     [grid] { grid->setMonth(grid->month().addMonths(-1)); });
    QObject::connect(next, &QToolButton::clicked, grid,
                     [grid] { grid->setMonth(grid->month().addMonths(1)); });
    grid->setSelectedDate(initial.isValid() ? initial : QDate::currentDate());
    refresh();
    dialog->addContentWidget(content);
    grid->setFocus(Qt::OtherFocusReason);

    QPointer<CalendarMonthView> view(grid);
    QObject::connect(dialog, &AlertDialog::finished, dialog,
                     [view, done = std::move(done)](int result) {
                         if (done)
                             done(result == 1 && view ? std::optional<QDate>(view->selectedDate())
                                                      : std::nullopt);
                     });
    return dialog;
}
