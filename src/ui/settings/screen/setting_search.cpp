/*
 * Filters one settings page by typed text. On each change it first shows again whatever it hid
 * before. It then walks the outermost HeaderCards, matching rows by their labels and help text and
 * cards by their own labels, and hides what did not match. Matches are collected in card order,
 * top to bottom within each card. A MatchMarker child of the page outlines the current match and
 * scrolls it into view; it is placed after a zero-delay timer so geometry reflects the relayout.
 * The page's event filter re-places it on resize or relayout, and reveal() jumps straight to a
 * named row without filtering.
 */
#include "ui/settings/screen/setting_search.h"

#include "core/localization.h"
#include "theme/data/theme_data.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/header_card.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

using namespace quillary;

namespace {

// Marks the current match: a primary outline over a light primary wash; clicks pass through.
class MatchMarker : public QWidget
{
public:
    explicit MatchMarker(QWidget *parent)
        : QWidget(parent)
    {
        // Transparent to the mouse so the outlined row stays clickable beneath it; hidden until
        // there is a match.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor primary = Theme::current().colorScheme.primary().toQColor();
        QColor wash = primary;
        // The wash is primary at 10% opacity so the row's content shows through.
        wash.setAlphaF(0.10);
        p.setPen(QPen(primary, 2));
        p.setBrush(wash);
        // Inset by 1 px so the 2 px pen, centred on the path, stays inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

template<class T> T *ancestorOf(QWidget *w, QWidget *stop)
{
    // Starts at the parent, so w itself never counts, and stops before `stop`, so widgets above
    // the page are ignored; the nearest match is returned.
    for (QWidget *p = w ? w->parentWidget() : nullptr; p && p != stop; p = p->parentWidget()) {
        if (auto *t = qobject_cast<T *>(p))
            return t;
    }
    return nullptr;
}

// The rows of the page: reveal rows, and list rows that are not part of one.
std::vector<QWidget *> rowsOf(QWidget *page)
{
    std::vector<QWidget *> rows;
    for (auto *reveal : page->findChildren<ListTileReveal *>())
        rows.push_back(reveal);
    for (auto *tile : page->findChildren<ListTile *>()) {
        // Tiles nested in a reveal row or in another tile belong to that row, so only top-level
        // tiles count as rows of their own.
        if (!ancestorOf<ListTileReveal>(tile, page) && !ancestorOf<ListTile>(tile, page))
            rows.push_back(tile);
    }
    return rows;
}

// The outermost card holding `w` on the page.
HeaderCard *outerCard(QWidget *w, QWidget *page)
{
    HeaderCard *card = nullptr;
    // Keeps overwriting while climbing, so the last card found, the one nearest the page, is
    // returned.
    for (QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget()) {
        if (auto *c = qobject_cast<HeaderCard *>(p))
            card = c;
    }
    return card;
}

// Whether the row's texts contain `text`: its labels, and its help (shown or not).
bool labelsContain(QWidget *w, const QString &text)
{
    // Help text is checked through revealText(), so a collapsed help still matches.
    if (auto *reveal = qobject_cast<ListTileReveal *>(w)) {
        if (reveal->revealText().contains(text, Qt::CaseInsensitive))
            return true;
    }
    for (auto *label : w->findChildren<QLabel *>()) {
        if (label->text().contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int topOf(QWidget *w, QWidget *page)
{
    // The widget's top edge in page coordinates, used to order matches.
    return w->mapTo(page, QPoint(0, 0)).y();
}

} // namespace

SettingSearch::SettingSearch(QWidget *page, QScrollArea *scroll, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_scroll(scroll)
    , m_field(new QLineEdit(this))
    , m_status(new ThemedLabel(QString(), TextStyleRole::bodySmall, this))
    , m_marker(new MatchMarker(page))
{
    setObjectName(QStringLiteral("SettingSearch"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_field->setClearButtonEnabled(true);
    m_field->setFocusPolicy(Qt::StrongFocus);
    m_field->setMaximumWidth(360);
    m_field->setMinimumWidth(200);
    row->addWidget(m_field, 1);
    m_status->setColor(
        [](const ThemeData &t) { return t.colorScheme.onSurfaceVariant().toQColor(); });
    row->addWidget(m_status, 1);
    // Searches on every keystroke; Enter steps to the next match.
    connect(m_field, &QLineEdit::textChanged, this, &SettingSearch::search);
    connect(m_field, &QLineEdit::returnPressed, this, &SettingSearch::next);
    page->installEventFilter(this);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &SettingSearch::retranslate);
    retranslate();
}

QWidget *SettingSearch::currentMatch() const
{
    // Also covers the -1 "no current match" state left by a cleared or matchless search.
    if (m_current < 0 || m_current >= int(m_matches.size()))
        return nullptr;
    return m_matches[std::size_t(m_current)];
}

void SettingSearch::next()
{
    if (m_matches.empty())
        return;
    // Wraps around: with 3 matches, current 2 goes to 0.
    m_current = (m_current + 1) % int(m_matches.size());
    placeMarker();
}

bool SettingSearch::reveal(const QString &rowName)
{
    // When the field held text, clearing it fires textChanged. search() then restores every hidden
    // row and empties old matches before the named row is looked up.
    m_field->clear();
    auto *row = rowName.isEmpty() ? nullptr : m_page->findChild<QWidget *>(rowName);
    // A row hidden on the page, not merely scrolled away, cannot be revealed.
    if (!row || !row->isVisibleTo(m_page))
        return false;
    // The named row becomes the only match, so Enter keeps returning to it.
    m_matches.assign(1, QPointer<QWidget>(row));
    m_current = 0;
    // After the page has laid itself out at its shown size.
    QTimer::singleShot(0, this, &SettingSearch::placeMarker);
    return true;
}

bool SettingSearch::eventFilter(QObject *watched, QEvent *event)
{
    // Only while the marker shows: a resize or LayoutRequest moves rows, so the marker is
    // re-placed after the event settles.
    if (watched == m_page && m_marker->isVisible()
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        QTimer::singleShot(0, this, &SettingSearch::placeMarker);
    // The event is never consumed.
    return QWidget::eventFilter(watched, event);
}

void SettingSearch::restore()
{
    // QPointer skips widgets deleted since they were hidden.
    for (const QPointer<QWidget> &w : m_hidden) {
        if (w)
            w->show();
    }
    m_hidden.clear();
}

void SettingSearch::search(const QString &typed)
{
    restore();
    m_matches.clear();
    m_current = -1;
    // Surrounding spaces are ignored; all-blank text behaves like an empty field.
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        m_marker->hide();
        m_status->clear();
        return;
    }

    struct Found
    {
        QWidget *widget;
        int top;
    };
    std::vector<Found> found;
    std::vector<QWidget *> hide;
    const std::vector<QWidget *> rows = rowsOf(m_page);
    std::vector<HeaderCard *> cards;
    // Only outermost cards; rows of nested cards are credited to their outer card by outerCard.
    for (auto *card : m_page->findChildren<HeaderCard *>()) {
        if (!ancestorOf<HeaderCard>(card, m_page))
            cards.push_back(card);
    }
    for (HeaderCard *card : cards) {
        std::vector<QWidget *> own;
        for (QWidget *row : rows) {
            // Rows already hidden for other reasons stay out of the search and are never recorded
            // as hidden by it.
            if (outerCard(row, m_page) == card && row->isVisibleTo(m_page))
                own.push_back(row);
        }
        // The card's own texts: its title and any label outside its rows.
        bool cardMatches = false;
        for (auto *label : card->findChildren<QLabel *>()) {
            // Labels inside a row are the row's own texts and do not make the card match.
            if (!ancestorOf<ListTileReveal>(label, card) && !ancestorOf<ListTile>(label, card)
                && label->text().contains(text, Qt::CaseInsensitive)) {
                cardMatches = true;
                break;
            }
        }
        bool anyRow = false;
        const std::size_t first = found.size();
        for (QWidget *row : own) {
            if (labelsContain(row, text)) {
                found.push_back({row, topOf(row, m_page)});
                anyRow = true;
            } else if (!cardMatches) {
                hide.push_back(row);
            }
        }
        // Cards in page order, the rows of each from top to bottom.
        std::stable_sort(found.begin() + std::ptrdiff_t(first), found.end(),
                         [](const Found &a, const Found &b) { return a.top < b.top; });
        // A card matching only by its own text becomes the match itself, so the marker has
        // something to outline.
        if (cardMatches && !anyRow)
            found.push_back({card, topOf(card, m_page)});
        // Nothing in the card matched, so the whole card goes. A card that is already hidden is
        // not recorded, so restore() will not show it.
        if (!cardMatches && !anyRow && card->isVisibleTo(m_page))
            hide.push_back(card);
    }
    for (const Found &f : found)
        m_matches.emplace_back(f.widget);
    // Recorded as QPointer so restore() can show them again on the next change.
    for (QWidget *w : hide) {
        w->hide();
        m_hidden.emplace_back(w);
    }
    m_status->setText(m_matches.empty() ? trKey("themeTools.searchNoMatch")
                                        : trKey("themeTools.searchHint"));
    if (m_matches.empty()) {
        m_marker->hide();
        return;
    }
    m_current = 0;
    // After the page has laid itself out without the hidden rows.
    QTimer::singleShot(0, this, &SettingSearch::placeMarker);
}

void SettingSearch::placeMarker()
{
    QWidget *match = currentMatch();
    // A match hidden or deleted since then clears the marker instead.
    if (!match || !match->isVisibleTo(m_page)) {
        m_marker->hide();
        return;
    }
    const QRect area(match->mapTo(m_page, QPoint(0, 0)), match->size());
    // Grown by 2 px on each side so the outline sits just outside the row.
    m_marker->setGeometry(area.adjusted(-2, -2, 2, 2));
    m_marker->show();
    m_marker->raise();
    // Only up or down: the page does not scroll sideways.
    QScrollBar *bar = m_scroll->verticalScrollBar();
    const int viewport = m_scroll->viewport()->height();
    const int margin = 48;
    // Scrolls only when needed, keeping a 48 px margin. For example, with a 600 px viewport
    // scrolled to 1000, a match at 1700..1760 lies below, so the value becomes min(1652,
    // 1760+48-600 = 1208) = 1208. A match taller than the view gets its top shown instead.
    if (area.top() - margin < bar->value())
        bar->setValue(area.top() - margin);
    else if (area.bottom() + margin > bar->value() + viewport)
        bar->setValue(std::min(area.top() - margin, area.bottom() + margin - viewport));
}

void SettingSearch::retranslate()
{
    m_field->setPlaceholderText(trKey("themeTools.searchPlaceholder"));
    m_field->setAccessibleName(trKey("themeTools.searchPlaceholder"));
    m_field->setToolTip(trKey("themeTools.searchHint"));
    m_field->setAccessibleDescription(trKey("themeTools.searchHint"));
    // Re-running the search refreshes the status text in the new language.
    if (!m_field->text().trimmed().isEmpty())
        search(m_field->text());
}
