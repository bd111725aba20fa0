/*
 * Shows a frameless popup window that lists choices as fixed-height rows inside a scroll area.
 * Hover and the arrow keys share a single highlighted row. Callers add entries, set the current
 * index and the size limits, then call open(), which sizes the panel from its content, places it
 * by the anchor on the screen and scrolls to the current row. A click, Return, Enter or Space goes
 * through choose(), which closes the popup once and emits chosen().
 */
#include "ui/settings/controls/choice_popup.h"

#include "ui/style/material_kind.h"
#include "ui/style/menu_painter.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QVBoxLayout>

// A null leading view is left out. The label takes the stretch, so it fills the rest of the row.
QWidget *choiceEntry(QWidget *leading, const QString &text, quillary::TextStyleRole role)
{
    auto *entry = new QWidget();
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (leading)
        row->addWidget(leading);
    auto *label = new ThemedLabel(text, role, entry);
    label->setColor(
        [](const quillary::ThemeData &t) { return t.popupMenuTheme.textColor.toQColor(); });
    row->addWidget(label, 1);
    return entry;
}

namespace {
// Pixels between the anchor's edge and the panel.
constexpr int kGap = 4;
// The most recently constructed popup. QPointer clears itself when that popup is deleted, so
// openPopup() never returns a deleted one.
QPointer<ChoicePopup> g_open;
} // namespace

// One entry: its content in a row of the entry height; hover and the keyboard highlight it.
class ChoiceRow : public QWidget
{
public:
    ChoiceRow(ChoicePopup *popup, int index, QWidget *content)
        : m_popup(popup)
        , m_index(index)
    {
        // Hover tracking makes enterEvent fire as the pointer crosses rows, so hovering moves the
        // same highlight the keys use.
        setAttribute(Qt::WA_Hover);
        setMouseTracking(true);
        setFixedHeight(ChoicePopup::kEntryHeight);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        content->setParent(this);
        // The content ignores the mouse, so releases land on the row itself.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(content);
    }

    bool highlighted = false;

protected:
    // Only the highlighted row paints: a hover-level state layer in the theme's onSurface colour
    // over the whole row.
    void paintEvent(QPaintEvent *) override
    {
        if (!highlighted)
            return;
        QPainter painter(this);
        QPainterPath path;
        path.addRect(QRectF(rect()));
        StateLayerLevels levels;
        levels.hovered = 1;
        StateLayer::paint(painter, path, Theme::current().colorScheme.onSurface(), levels);
    }
    void enterEvent(QEnterEvent *) override { m_popup->highlight(m_index); }
    // Only a left-button release that is still inside the row chooses it, so dragging off a row
    // cancels the choice.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_popup->choose(m_index);
    }

private:
    ChoicePopup *m_popup;
    int m_index;
};

ChoicePopup::ChoicePopup(QWidget *anchor)
    : QWidget(anchor, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_anchor(anchor)
    , m_scroll(new QScrollArea(this))
    , m_list(new QWidget())
    , m_rows(new QVBoxLayout(m_list))
{
    setObjectName(QStringLiteral("ChoicePopup"));
    // Closing deletes the popup. The translucent background leaves the shadow margin outside the
    // panel see-through.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    Material::setMenuKind(this, Material::MenuKind::popup);
    setLayoutDirection(anchor->layoutDirection());
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // The list widget follows the size of its rows, and open() reads that size back through
    // sizeHint.
    m_rows->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_scroll->setWidget(m_list);
    auto *outer = new QVBoxLayout(this);
    const int margin = MenuPainter::shadowMargin(this);
    // The scroll area sits inside the shadow margin, on the panel that paintEvent draws.
    outer->setContentsMargins(margin, margin, margin, margin);
    outer->addWidget(m_scroll);
    g_open = this;
}

ChoicePopup::~ChoicePopup() = default;

ChoicePopup *ChoicePopup::openPopup()
{
    return g_open && g_open->isVisible() ? g_open.data() : nullptr;
}

void ChoicePopup::addEntry(QWidget *content)
{
    // An entry's index is the count at the moment it is added, so indices follow add order.
    auto *row = new ChoiceRow(this, int(m_entries.size()), content);
    m_entries << row;
    m_rows->addWidget(row);
}

int ChoicePopup::count() const
{
    return int(m_entries.size());
}

QWidget *ChoicePopup::entry(int index) const
{
    return m_entries.value(index);
}

void ChoicePopup::setCurrentIndex(int index)
{
    m_current = index;
    highlight(index);
}

void ChoicePopup::setPanelWidth(int width)
{
    // Width and maximum height are read only by open(), so both must be set before opening.
    m_width = width;
}

void ChoicePopup::setMaxPanelHeight(int height)
{
    m_maxHeight = height;
}

void ChoicePopup::setScrollBarAlwaysOn(bool on)
{
    m_scroll->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void ChoicePopup::setPadding(int padding)
{
    m_padding = padding;
    m_rows->setContentsMargins(padding, padding, padding, padding);
}

void ChoicePopup::highlight(int index)
{
    // An index of -1, or one out of range, just clears the highlight, because value() then yields
    // no row.
    if (m_highlighted == index)
        return;
    if (ChoiceRow *old = m_entries.value(m_highlighted)) {
        old->highlighted = false;
        old->update();
    }
    m_highlighted = index;
    if (ChoiceRow *row = m_entries.value(index)) {
        row->highlighted = true;
        row->update();
    }
}

void ChoicePopup::open()
{
    const int margin = MenuPainter::shadowMargin(this);
    m_list->adjustSize();
    const QSize content = m_list->sizeHint();
    // The scroll bar's width counts when the bar is forced on or the content is taller than the
    // maximum. For example, content of 200×700 with the default maximum of 560 and no set width
    // gives a panel 560 high and 200 plus the bar's width wide.
    const int scrollBar = m_scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
            || content.height() > m_maxHeight
        ? m_scroll->verticalScrollBar()->sizeHint().width()
        : 0;
    const int panelWidth = m_width > 0 ? m_width : content.width() + scrollBar;
    const int panelHeight = std::min(content.height(), m_maxHeight);
    resize(panelWidth + 2 * margin, panelHeight + 2 * margin);

    QPoint at;
    if (m_anchor) {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The panel goes kGap below the anchor; right to left aligns its right edge with the
        // anchor's. Subtracting the margin puts the visible panel, not its shadow, at that point.
        // Without an anchor the popup stays at (0, 0).
        const QPoint start = m_anchor->mapToGlobal(
            QPoint(rtl ? m_anchor->width() - panelWidth : 0, m_anchor->height() + kGap));
        at = start - QPoint(margin, margin);
        if (QScreen *screen = m_anchor->screen()) {
            const QRect area = screen->availableGeometry();
            // With no room below, the panel flips above the anchor, but never higher than the top
            // of the screen's available area.
            if (at.y() + height() > area.bottom())
                at.setY(std::max(area.top(),
                                 m_anchor->mapToGlobal(QPoint(0, 0)).y() - kGap - panelHeight
                                     - margin));
            // The max keeps the clamp's upper bound from falling below its lower bound when the
            // popup is wider than the area.
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        }
    }
    move(at);
    show();
    if (ChoiceRow *row = m_entries.value(m_current))
        m_scroll->ensureWidgetVisible(row, 0, panelHeight / 2 - kEntryHeight / 2);
    setFocus(Qt::PopupFocusReason);
}

void ChoicePopup::choose(int index)
{
    // m_done turns a second choice into a no-op, so chosen() is emitted at most once. Invalid
    // indices are ignored, including -1 when nothing is highlighted.
    if (m_done || index < 0 || index >= count())
        return;
    m_done = true;
    // With delete-on-close, close() defers the deletion, so the signal is still emitted by a live
    // object.
    close();
    emit chosen(index);
}

void ChoicePopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    MenuPainter::paintPanel(option, painter, this);
}

void ChoicePopup::keyPressEvent(QKeyEvent *event)
{
    const int n = count();
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (n == 0)
            return;
        const int step = event->key() == Qt::Key_Down ? 1 : -1;
        // With nothing highlighted, Down starts at the first row and Up at the last: with five
        // rows, Up from -1 uses from = 5 and gives to = 4. The clamp stops at either end instead
        // of wrapping.
        const int from = m_highlighted < 0 ? (step > 0 ? -1 : n) : m_highlighted;
        const int to = std::clamp(from + step, 0, n - 1);
        highlight(to);
        m_scroll->ensureWidgetVisible(m_entries.at(to), 0, 0);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_highlighted);
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
