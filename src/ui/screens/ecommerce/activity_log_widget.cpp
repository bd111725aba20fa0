/*
 * Builds the activity log card as a column of rows, one for each entry of a static list of seven,
 * with no spacing between rows. Each row pairs a painted timeline mark with the message over its
 * time. A row's own bottom margin makes the gap to the next entry. Only the last entry has neither
 * that gap nor a connector line.
 */
#include "ui/screens/ecommerce/activity_log_widget.h"

#include "ui/style/material_colors.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 25;
constexpr int kRadius = 18;
constexpr int kGap = 16;
constexpr qreal kConnectorWidth = 1.5;

// The timeline mark of one entry: the tinted circle with the icon, and the connector running
// down to the bottom of the entry (through the gap to the next one).
class TimelineMark : public QWidget
{
public:
    TimelineMark(const ActivityLogWidget::Entry &entry, bool connector, QWidget *parent)
        : QWidget(parent)
        , m_entry(entry)
        , m_connector(connector)
    {
        // Exactly one circle wide (36 pixels) and at least one circle high. The row can make it
        // taller, which lengthens the connector.
        setFixedWidth(2 * kRadius);
        setMinimumHeight(2 * kRadius);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = QColor::fromRgba(m_entry.color);
        if (m_connector) {
            painter.setPen(QPen(Theme::current().dividerColor.toQColor(), kConnectorWidth));
            // Starts at the circle's bottom (y = 36) on its centre line (x = 18) and runs down to
            // the mark's bottom edge.
            painter.drawLine(QPointF(kRadius, 2 * kRadius), QPointF(kRadius, height()));
        }
        // The circle is drawn after the line and without an outline: the entry colour at 10%
        // alpha, with the icon in the full colour.
        painter.setPen(Qt::NoPen);
        painter.setBrush(PaintUtil::withAlpha(accent, 0.1));
        painter.drawEllipse(QRectF(0, 0, 2 * kRadius, 2 * kRadius));
        // The icon fills the central half of the circle: an 18-pixel square at (9, 9) inside the
        // 36-pixel circle.
        MaterialIcon::paint(
            painter, QRectF(kRadius / 2.0, kRadius / 2.0, kRadius, kRadius), m_entry.icon, accent,
            m_entry.outlined ? MaterialIcon::Variant::outlined : MaterialIcon::Variant::filled);
    }

private:
    ActivityLogWidget::Entry m_entry;
    bool m_connector;
};

QWidget *entryRow(const ActivityLogWidget::Entry &entry, bool connector)
{
    auto *row = new QWidget;
    row->setObjectName(entry.message);
    auto *layout = new QHBoxLayout(row);
    // Only rows with a connector get the 16-pixel bottom margin, so the last row ends flush with
    // the card body.
    layout->setContentsMargins(0, 0, 0, connector ? kGap : 0);
    layout->setSpacing(12);
    auto *mark = new TimelineMark(entry, connector, row);
    mark->setObjectName(QStringLiteral("timelineMark"));
    layout->addWidget(mark);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *message = new ThemedLabel(entry.message, TextStyleRole::bodyLarge, row);
    message->setWeight(QFont::Medium);
    message->setWordWrap(true);
    texts->addWidget(message);
    auto *time = new ThemedLabel(entry.time, TextStyleRole::bodySmall, row);
    time->setColor([](const quillary::ThemeData &theme) {
        return PaintUtil::withAlpha(PaintUtil::scheme(theme, quillary::SchemeColor::onSurface),
                                    0.6);
    });
    texts->addWidget(time);
    // Keeps the message and the time together at the top when the row is taller than the texts.
    texts->addStretch(1);
    layout->addLayout(texts, 1);
    return row;
}
} // namespace

const QList<ActivityLogWidget::Entry> &ActivityLogWidget::entries()
{
    using namespace MaterialColors;
    static const QList<Entry> list {
        {"error_outline", false, red, "Admin Logged In", "Just Now"},
        {"error_outline", false, red, "Admin Initlated a backup of the system", "5 minutes ago"},
        {"person_outline", false, blue, "12 Invoices have been paid", "12 min ago"},
        {"shopping_cart", true, orange, "8 New orders has been placed", "30 min ago"},
        {"payment", true, pink, "Payment received from Mara Lindqvist of $385", "45 min ago"},
        {"person_add_alt_1", true, green, "New user registered", "1 hour ago"},
        {"error_outline", false, red, "System error reported", "2 hours ago"},
    };
    return list;
}

bool ActivityLogWidget::hasConnector(int index)
{
    // With seven entries, indices 0 to 5 give true, while 6 (the last) and any out-of-range index
    // give false. An empty list gives false for every index.
    return index >= 0 && index < entries().size() - 1;
}

ActivityLogWidget::ActivityLogWidget(QWidget *parent)
    : DashboardCard(QStringLiteral("Activity Log"), kPadding, parent)
{
    // Zero because each row's bottom margin already provides the gap between entries.
    body()->setSpacing(0);
    for (int i = 0; i < entries().size(); ++i)
        body()->addWidget(entryRow(entries()[i], hasConnector(i)));
}
