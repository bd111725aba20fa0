/*
 * Fills the calendar's side panel, a scrolling drawer, with a create button, a drag hint, four
 * draggable event chips and an activity list of three dotted texts. All translated texts are read
 * through trKey while the panel is built, so showing a new language takes a new panel. The chips
 * are collected in m_chips as they are built, and setTopInset moves the start of the list down by
 * the inset the page is given.
 */
#include "ui/screens/calendar/side_panel.h"

#include "core/localization.h"
#include "ui/screens/calendar/draggable_event_chip.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr QRgb kTeal = 0xFF009688;
constexpr QRgb kBlue = 0xFF2196F3;
constexpr QRgb kAmber = 0xFFFFC107;
constexpr QRgb kRed = 0xFFF44336;
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kGrey600 = 0xFF757575;

// A dot of the activity list, lowered by 6 to sit on the first line of its text.
class ActivityDot : public QWidget
{
public:
    // 10 wide and 16 high, so the 10-wide dot painted 6 below the top fits inside.
    ActivityDot(const QColor &color, QWidget *parent)
        : QWidget(parent)
        , m_color(color)
    {
        setFixedSize(10, 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        MaterialIcon::paint(painter, QRectF(0, 6, 10, 10), QStringLiteral("circle"), m_color);
    }

private:
    QColor m_color;
};
} // namespace

SidePanel::SidePanel(QWidget *parent)
    : ScrollingDrawer(parent)
{
    // Every item is built inside the drawer's list widget and added to its column.
    QWidget *list = this->list();
    QVBoxLayout *column = listLayout();
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    m_create = new QPushButton(MaterialIcon::icon(QStringLiteral("add")),
                               QStringLiteral("Create Eveny"), list);
    Material::setButtonKind(m_create, Material::ButtonKind::filled);
    column->addWidget(m_create);
    column->addSpacing(20);
    auto *hint
        = new ThemedLabel(trKey("calendar.drag_drop_helper"), TextStyleRole::bodyMedium, list);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addSpacing(20);

    // The all-day chips carry an event that starts and ends when the panel is built.
    const QDateTime now = QDateTime::currentDateTime();
    struct Chip
    {
        const char *key;
        QRgb color;
        bool allDay;
    };
    // The meeting is the only timed chip and runs one hour from now; the other three are all-day
    // and start and end at now.
    const Chip chips[] = {{"events.event_planning", kTeal, true},
                          {"events.meeting", kBlue, false},
                          {"events.generate_reports", kAmber, true},
                          {"events.theme", kRed, true}};
    for (const Chip &chip : chips) {
        const QString label = trKey(chip.key);
        const Event event {.subject = label,
                           .start = now,
                           .end = chip.allDay ? now : now.addSecs(3600),
                           .color = QColor::fromRgba(chip.color),
                           .isAllDay = chip.allDay};
        // m_chips only grows in _buildDraggableEvent, so the gap of 10 goes between chips and
        // never before the first.
        if (!m_chips.isEmpty())
            column->addSpacing(10);
        column->addWidget(_buildDraggableEvent(event.color, event, label));
    }

    column->addSpacing(30);
    auto *heading = new ThemedLabel(trKey("calendar.activity"), TextStyleRole::titleMedium, list);
    heading->setPixelSize(18);
    heading->setBold(true);
    column->addWidget(heading);
    // The first two items share one text key and differ only in colour.
    const std::pair<QRgb, const char *> items[]
        = {{kGreen, "calendar.lorem1"}, {kBlue, "calendar.lorem1"}, {kGreen, "calendar.lorem2"}};
    for (const auto &[color, key] : items) {
        column->addSpacing(15);
        column->addWidget(_buildActivityItem(QColor::fromRgba(color), trKey(key)));
    }
    // The closing stretch keeps the items at the top when the list is taller than they need.
    column->addStretch(1);
}

void SidePanel::setTopInset(int inset)
{
    // Only the top margin changes; a negative inset counts as 0.
    QMargins margins = this->list()->contentsMargins();
    margins.setTop(std::max(0, inset));
    this->list()->setContentsMargins(margins);
}

DraggableEventChip *SidePanel::_buildDraggableEvent(const QColor &color, const Event &event,
                                                    const QString &label)
{
    // Made without a parent; addWidget in the constructor places it in the list.
    auto *chip = new DraggableEventChip(color, event, label);
    m_chips << chip;
    return chip;
}

QWidget *SidePanel::_buildActivityItem(const QColor &color, const QString &text)
{
    auto *item = new QWidget;
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // Dot and label are both aligned to the top, so the dot's offset of 6 lines it up with the
    // label's first line, even when the label wraps.
    row->addWidget(new ActivityDot(color, item), 0, Qt::AlignTop);
    auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, item);
    label->setWordWrap(true);
    // The colour function ignores the theme data, so the text stays the same grey in every theme.
    label->setColor([](const quillary::ThemeData &) { return QColor::fromRgba(kGrey600); });
    row->addWidget(label, 1, Qt::AlignTop);
    return item;
}
