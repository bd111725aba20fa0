/*
 * Builds the mail toolbar as a fixed-height widget around a borderless scroll area. The area's
 * content row holds painted action boxes, a divider, two boxes with drop-down arrows and a styled
 * SolidButton. The boxes are plain widgets that paint themselves from the current theme and mirror
 * their icons in right-to-left layouts. bounce() then configures the scroller of the area's
 * viewport so the row can be dragged sideways with overshoot.
 */
#include "ui/screens/email/top_action_bar.h"

#include "core/localization.h"
#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/app_scroll_behavior.h"
#include "ui/widgets/single_page/solid_button.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

using namespace quillary;

namespace {

constexpr int kIconSize = 20;
constexpr int kBoxPadding = 8;

// An action box: the icon (and a drop-down arrow) in a rounded box of the primary container
// colour. It is not a button.
class ActionBox : public QWidget
{
public:
    ActionBox(const QString &icon, bool hasDropdown, QWidget *parent)
        : QWidget(parent)
        , m_icon(icon)
        , m_dropdown(hasDropdown)
    {
        // One icon gives a 36 by 36 box (20 plus 8 on each side). With the arrow it is 56 by 36,
        // both within the 40-high row.
        const int icons = hasDropdown ? 2 : 1;
        setFixedSize(icons * kIconSize + 2 * kBoxPadding, kIconSize + 2 * kBoxPadding);
        setAccessibleName(icon);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeColorScheme &scheme = Theme::current().colorScheme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, scheme.primaryContainer().toQColor());
        const QColor color = scheme.onSurface().toQColor();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QRectF first(kBoxPadding, kBoxPadding, kIconSize, kIconSize);
        QRectF second = first.translated(kIconSize, 0);
        // Mirrors both icon rects about the box. In a 56-wide box the icon moves from 8 to 28 and
        // the arrow from 28 to 8, so the arrow stays at the trailing end.
        if (rtl) {
            first.moveLeft(width() - first.right());
            second.moveLeft(width() - second.right());
        }
        MaterialIcon::paint(painter, first, m_icon, color, MaterialIcon::Variant::outlined);
        if (m_dropdown)
            MaterialIcon::paint(painter, second, QStringLiteral("arrow_drop_down"), color);
    }

private:
    QString m_icon;
    bool m_dropdown;
};

// Lets the row bounce at its ends when dragged past them.
void bounce(QScrollArea *area)
{
    AppScrollBehavior::enable(area);
    QScroller *scroller = QScroller::scroller(area->viewport());
    QScrollerProperties props = scroller->scrollerProperties();
    // Overshoot is allowed only when the content is wider than the viewport, so a bar wide enough
    // for its row does not bounce.
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootWhenScrollable));
    props.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.5);
    props.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0.2);
    props.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.1);
    scroller->setScrollerProperties(props);
}

} // namespace

TopActionBar::TopActionBar(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
{
    // Fixed vertical policy: the bar's height is the 40-high row plus the 8 margins above and
    // below, 56 in all.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 8);
    outer->addWidget(m_scroll);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // Neither scroll bar shows; sideways movement comes from the scroller that bounce() sets up.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFixedHeight(kRowHeight);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget at the end reparents it into the scroll area's viewport.
    auto *rowWidget = new QWidget;
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const char *icon : {"archive", "report", "delete"})
        row->addWidget(buildActionButton(QString::fromLatin1(icon)), 0, Qt::AlignVCenter);
    auto *divider = new MaterialDivider(Qt::Vertical, rowWidget);
    divider->setIndent(8, 8);
    row->addWidget(divider);
    auto *dropdowns = new QHBoxLayout;
    dropdowns->setSpacing(5);
    dropdowns->addWidget(buildActionButton(QStringLiteral("folder_open"), true), 0,
                         Qt::AlignVCenter);
    dropdowns->addWidget(buildActionButton(QStringLiteral("label"), true), 0, Qt::AlignVCenter);
    m_more = new SolidButton(trKey("emailApp.more"), rowWidget);
    buttonStyle(m_more);
    m_more->setFixedHeight(kRowHeight);
    dropdowns->addWidget(m_more, 0, Qt::AlignVCenter);
    row->addLayout(dropdowns);
    // The trailing stretch keeps the items packed at the leading end when the bar is wider than
    // they need.
    row->addStretch(1);
    m_scroll->setWidget(rowWidget);
    // The scroll area makes its content opaque: the box behind shows through instead.
    rowWidget->setAutoFillBackground(false);
    bounce(m_scroll);
}

QWidget *TopActionBar::buildActionButton(const QString &icon, bool hasDropdown)
{
    // Created without a parent; it takes rowWidget as parent once the layout it is added to is
    // installed in rowWidget.
    return new ActionBox(icon, hasDropdown, nullptr);
}

void TopActionBar::buttonStyle(SolidButton *button)
{
    // The colours are passed as functions that read Theme::current() whenever they are called, not
    // as fixed colours.
    button->setColors([] { return Theme::current().colorScheme.primaryContainer().toQColor(); },
                      [] { return Theme::current().colorScheme.primary().toQColor(); });
    button->setRadius(4);
    button->setPadding(12, 12);
    button->setElevation(0);
    button->setIcon(MaterialIcon::icon(QStringLiteral("arrow_drop_down")));
    button->setIconAtEnd(true);
}

void TopActionBar::paintEvent(QPaintEvent *)
{
    // Fills the whole bar, margins included, because neither the row widget nor the viewport draws
    // a background of its own.
    QPainter(this).fillRect(rect(), Theme::current().colorScheme.surfaceBright().toQColor());
}
