/*
 * Builds the calendar card: a navigation row over an event calendar fed from the demonstration
 * events. A CalendarController owned by the card drives the calendar; the back, forward and Today
 * buttons change its display date and then rewrite the header from that date, while the view
 * chooser and the controller keep each other's view in step. Each change of the visible dates
 * renews the header again from the middle visible date. Appointments are painted by
 * buildAppointment, and a language change retranslates the button and chooser texts.
 */
#include "ui/screens/calendar/calendar_widget.h"

#include "core/localization.h"
#include "ui/screens/calendar/event_data_source.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/calendar/calendar_controller.h"
#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/event_calendar.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Fixed height of the calendar, in pixels.
constexpr int kCalendarHeight = 400;

// The entries of the view chooser, in order.
struct ViewChoice
{
    CalendarViewType view;
    const char *key;
};
// The chooser's rows are added in this order, and retranslate relies on row n being entry n.
constexpr ViewChoice kViewChoices[] = {{CalendarViewType::month, "calendar.month"},
                                       {CalendarViewType::week, "calendar.week"},
                                       {CalendarViewType::day, "calendar.day"}};

// A flat tool button with a Material icon, used for the two arrows.
QToolButton *iconButton(const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(MaterialIcon::icon(icon));
    button->setAutoRaise(true);
    return button;
}

// The box of one appointment: its colour at 80 %, radius 4, padding 4, the subject in white
// at size 10, cut with an ellipsis.
void buildAppointment(QPainter &painter, const CalendarAppointmentDetails &details)
{
    // Only the first appointment of the box is painted; an empty list gives -1 and nothing is
    // drawn, and so does a missing source.
    const int index = details.appointments.value(0, -1);
    if (index < 0 || !details.source)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PaintUtil::withAlpha(details.source->getColor(index), 0.8));
    painter.drawRoundedRect(details.bounds, 4, 4);
    QFont font = PaintUtil::font(quillary::TextStyleRole::bodySmall);
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetricsF metrics(font);
    // A box too low for a line of text and its padding (a month cell's) centres the line in
    // the whole box, so that the text is not cut at the padding.
    const bool low = details.bounds.height() < metrics.height() + 8;
    const QRectF text
        = low ? details.bounds.adjusted(4, 0, -4, 0) : details.bounds.adjusted(4, 4, -4, -4);
    // In a right-to-left painter the text starts at the right edge; it is elided to the width of
    // the text box.
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    painter.drawText(
        text, int((rtl ? Qt::AlignRight : Qt::AlignLeft) | (low ? Qt::AlignVCenter : Qt::AlignTop)),
        metrics.elidedText(details.source->getSubject(index), Qt::ElideRight, text.width()));
}
} // namespace

CalendarWidget::CalendarWidget(ScreenType screenType, QWidget *parent)
    : HeaderCard(parent)
    , m_controller(new CalendarController(this))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);

    auto *nav = new QHBoxLayout;
    nav->setSpacing(0);
    // The arrows point the way the dates run: mirrored in a right-to-left layout.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_back = iconButton(
        rtl ? QStringLiteral("arrow_forward_ios") : QStringLiteral("arrow_back_ios"), body);
    m_forward = iconButton(
        rtl ? QStringLiteral("arrow_back_ios") : QStringLiteral("arrow_forward_ios"), body);
    CatalogueName::setName(m_back, QStringLiteral("a11y.common.back"));
    CatalogueName::setName(m_forward, QStringLiteral("a11y.common.forward"));
    nav->addWidget(m_back);
    nav->addWidget(m_forward);
    nav->addSpacing(20);
    // Empty at first; setHeaderFromDisplayDate fills it below.
    m_header = new ThemedLabel(QString(), quillary::TextStyleRole::titleLarge, body);
    m_header->setPixelSize(22);
    m_header->setBold(true);
    nav->addWidget(m_header);
    nav->addStretch(1);
    m_today = new QPushButton(trKey("calendar.today"), body);
    Material::setButtonKind(m_today, Material::ButtonKind::text);
    nav->addWidget(m_today);
    m_todayGap = new QWidget(body);
    m_todayGap->setFixedWidth(8);
    nav->addWidget(m_todayGap);
    m_viewChooser = new QComboBox(body);
    Material::setComboKind(m_viewChooser, Material::ComboKind::dropdownButton);
    m_viewChooser->setFrame(false); // no underline
    for (const ViewChoice &choice : kViewChoices)
        m_viewChooser->addItem(trKey(choice.key), int(choice.view));
    nav->addWidget(m_viewChooser);
    column->addLayout(nav);

    // The events are translated once, here; the card owns the source through m_source and the
    // calendar only reads it.
    m_source = std::make_unique<EventDataSource>(getInitialEvents());
    m_calendar = new EventCalendar(body);
    m_calendar->setFixedHeight(kCalendarHeight);
    // Header height 0: the card's own navigation row stands in for the calendar's header.
    m_calendar->setHeaderHeight(0);
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setAllowDragAndDrop(true);
    // Dragging appointments is allowed, but the end handler given here is empty and nothing in
    // this card writes to the data source.
    m_calendar->setDragEndHandler([](int, const QDateTime &) {});
    m_calendar->setAppointmentBuilder(buildAppointment);
    m_calendar->setDataSource(m_source.get());
    connect(m_calendar, &EventCalendar::viewChanged, this, &CalendarWidget::onViewChanged);
    m_calendar->setController(m_controller);
    column->addWidget(m_calendar);
    setChild(body);

    // The first month shown is June 2025, the month of the demonstration events.
    m_controller->setDisplayDate(QDate(2025, 6, 1));
    setHeaderFromDisplayDate();

    // Each arrow asks the controller to move, then reads the controller's new display date for the
    // header.
    connect(m_back, &QToolButton::clicked, this, [this] {
        m_controller->backward();
        setHeaderFromDisplayDate();
    });
    connect(m_forward, &QToolButton::clicked, this, [this] {
        m_controller->forward();
        setHeaderFromDisplayDate();
    });
    connect(m_today, &QPushButton::clicked, this, [this] {
        // Today takes the system clock's date at the moment of the click.
        m_controller->setDisplayDate(QDate::currentDate());
        setHeaderFromDisplayDate();
    });
    // activated is emitted only for the user's choices, so setting the index from the controller's
    // viewChanged below does not call setView again; a row of -1 is ignored.
    connect(m_viewChooser, &QComboBox::activated, this, [this](int row) {
        if (row < 0)
            return;
        m_controller->setView(CalendarViewType(m_viewChooser->itemData(row).toInt()));
    });
    // Keeps the chooser in step when the view changes from elsewhere; findData looks the row up by
    // the view's int value stored with each item.
    connect(m_controller, &CalendarController::viewChanged, this, [this](CalendarViewType view) {
        m_viewChooser->setCurrentIndex(m_viewChooser->findData(int(view)));
    });
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &CalendarWidget::retranslate);
    // Applies the Today visibility for the first screen type.
    setScreenType(screenType);
}

// m_source is a member, destroyed right after this body but before the QWidget base deletes its
// child widgets; deleting the calendar first keeps it from outliving the source it reads.
CalendarWidget::~CalendarWidget()
{
    // The calendar reads the data source until it goes.
    delete m_calendar;
}

void CalendarWidget::setScreenType(ScreenType screenType)
{
    // Today and its 8-wide gap are shown or hidden together, hidden only on mobile, so no stray
    // gap is left.
    const bool today = screenType != ScreenType::mobile;
    m_today->setVisible(today);
    m_todayGap->setVisible(today);
}

void CalendarWidget::retranslate()
{
    m_today->setText(trKey("calendar.today"));
    // Each row keeps its data, the view as int; only the texts change.
    for (int row = 0; row < m_viewChooser->count(); ++row)
        m_viewChooser->setItemText(row, trKey(kViewChoices[row].key));
}

QString CalendarWidget::headerTextFor(const QDate &date)
{
    // The system locale, not the app's language: the month name follows the operating system, and
    // retranslate leaves the header as it is.
    return QLocale::system().toString(date, QStringLiteral("MMM yyyy"));
}

void CalendarWidget::setHeaderText(const QString &text)
{
    // Kept so that headerText() reports exactly what the label shows.
    m_headerText = text;
    m_header->setText(text);
}

void CalendarWidget::setHeaderFromDisplayDate()
{
    setHeaderText(headerTextFor(m_controller->displayDate()));
}

void CalendarWidget::onViewChanged(const QList<QDate> &visibleDates)
{
    if (visibleDates.isEmpty())
        return;
    // After the current frame: the middle visible date names the month (a month view begins in
    // the month before).
    const QDate middle = visibleDates.at(visibleDates.size() / 2);
    // With this as context the call is dropped if the card is destroyed first; middle is captured
    // by value.
    QTimer::singleShot(0, this, [this, middle] { setHeaderText(headerTextFor(middle)); });
}
