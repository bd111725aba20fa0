/*
 * Shows a pill-shaped search field that opens a suggestions card over the window when pressed or
 * typed into. Each edit runs searchMainMenu on the field text and refills the list; clicking a
 * suggestion closes the card, writes the entry's name into the field and asks the controller to
 * select it. openView builds the card, list, escape entry, window filter and watcher only while
 * m_view is null, and closeView removes them all only while it is set, so repeated calls are
 * harmless. m_result outlives the card, so the suggestion accessors keep the last search while the
 * card is closed.
 */
#include "ui/shell/app_search_bar.h"

#include "core/localization.h"
#include "ui/shell/drop_down_card.h"
#include "ui/shell/menu/main_menu_controller.h"
#include "ui/shell/outside_tap_watcher.h"
#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/surfaces/escape_stack.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;

namespace {
// The list is always 56 * 7 = 392 high; more than seven suggestions scroll.
constexpr int kRowHeight = 56;
constexpr int kMaxVisibleRows = 7;

// A suggestion: the title over the subtitle, in the reading direction.
class SuggestionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The width is nominal: the list never scrolls sideways and each row takes the list's
        // width.
        return QSize(100, kRowHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const ThemeData &theme = Theme::current();
        painter->save();
        // Hovered and selected rows get onSurface at 8% alpha.
        if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
            painter->fillRect(option.rect,
                              PaintUtil::withAlpha(theme.colorScheme.onSurface().toQColor(), 0.08));
        const bool rtl = option.direction == Qt::RightToLeft;
        const int align = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
        const QRect inner = option.rect.adjusted(16, 0, -16, 0);
        const QString subtitle = index.data(Qt::UserRole).toString();
        painter->setPen(theme.colorScheme.onSurface().toQColor());
        painter->setFont(PaintUtil::font(TextStyleRole::bodyLarge));
        // Without a subtitle the title is centred in the row; with one, the title takes a 22-high
        // band 8 below the top and the subtitle 20 just under it, 50 of the 56.
        if (subtitle.isEmpty()) {
            painter->drawText(inner, align | Qt::AlignVCenter, index.data().toString());
        } else {
            const QRect top(inner.left(), inner.top() + 8, inner.width(), 22);
            painter->drawText(top, align | Qt::AlignVCenter, index.data().toString());
            painter->setPen(theme.colorScheme.onSurfaceVariant().toQColor());
            painter->setFont(PaintUtil::font(TextStyleRole::bodyMedium));
            painter->drawText(QRect(inner.left(), top.bottom() + 1, inner.width(), 20),
                              align | Qt::AlignVCenter, subtitle);
        }
        painter->restore();
    }
};
} // namespace

AppSearchBar::AppSearchBar(MainMenuController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_field(new QLineEdit(this))
    , m_voice(new QToolButton(this))
{
    setObjectName(QStringLiteral("appSearchBar"));
    setFixedHeight(kBoxHeight);
    // A controller with no parent is taken over by the bar; a null controller is allowed and
    // checked before use.
    if (m_controller && !m_controller->parent())
        m_controller->setParent(this);
    auto *layout = new QHBoxLayout(this);
    // The bar's 16 of horizontal padding inside the box's 16.
    layout->setContentsMargins(kBoxPadding + 16, kBoxPadding, kBoxPadding + 8, kBoxPadding);
    layout->setSpacing(8);
    // Leaves room for the 24-wide search icon that paintEvent draws.
    layout->addSpacing(24); // the leading search icon, painted
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setFrame(false);
    m_field->setProperty("materialBare", true); // the bar is the decoration
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette p = m_field->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(p);
    m_field->setAutoFillBackground(false);
    // Lets the bar see presses and Escape on the field before the field does.
    m_field->installEventFilter(this);
    layout->addWidget(m_field, 1);
    m_voice->setObjectName(QStringLiteral("voiceSearchButton"));
    m_voice->setIconSize(QSize(24, 24));
    connect(m_voice, &QToolButton::clicked, this, [this] {
        // Only the flag and its icon change; retranslate makes the icon from the flag.
        m_voiceSearchOn = !m_voiceSearchOn;
        retranslate();
    });
    layout->addWidget(m_voice);
    connect(m_field, &QLineEdit::textEdited, this, [this] {
        // openView returns early once the card is open, so typing only refreshes after the first
        // keystroke.
        openView();
        refreshSuggestions();
    });
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &AppSearchBar::retranslate);
    // The texts and icon stay on a theme change (a new icon would ask for a new layout).
    connect(Theme::notifier(), &ThemeNotifier::changed, this, [this] {
        m_field->setFont(PaintUtil::font(TextStyleRole::bodyLarge));
        update();
    });
    retranslate();
}

AppSearchBar::~AppSearchBar()
{
    // The card is a child of the window, so it must be closed here or it would outlive the bar.
    closeView();
}

void AppSearchBar::retranslate()
{
    m_field->setPlaceholderText(trKey("chat.search"));
    m_field->setAccessibleName(m_field->placeholderText());
    m_voice->setToolTip(trKey("chat.voiceSearch"));
    m_voice->setAccessibleName(m_voice->toolTip());
    m_voice->setIcon(
        MaterialIcon::icon(m_voiceSearchOn ? QStringLiteral("mic") : QStringLiteral("mic_off")));
    m_field->setFont(PaintUtil::font(TextStyleRole::bodyLarge));
    update();
}

QRectF AppSearchBar::barRect() const
{
    // The pill is inset by kBoxPadding on every side; its width also sets the card's width.
    return QRectF(rect()).adjusted(kBoxPadding, kBoxPadding, -kBoxPadding, -kBoxPadding);
}

void AppSearchBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const SearchBarThemeData &bar = theme.searchBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = barRect();
    // Half the height as radius makes both ends fully round.
    const double radius = shape.height() / 2;
    Elevation::paintShadow(painter, shape, radius, 1, theme.shadowColor);
    const QColor surface = Elevation::surfaceColor(theme, bar.backgroundColor.toQColor(),
                                                   bar.surfaceTintColor.toQColor(), 1);
    Shape::fill(painter, Shape::roundedRect(shape, radius), surface);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The icon sits 16 in from the start edge: shape.left() + 16, or shape.right() - 40
    // right-to-left.
    const double iconX = rtl ? shape.right() - 16 - 24 : shape.left() + 16;
    MaterialIcon::paint(painter, QRectF(iconX, shape.center().y() - 12, 24, 24),
                        QStringLiteral("search"), theme.colorScheme.onSurfaceVariant().toQColor());
}

bool AppSearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::MouseButtonPress)
            openView();
        // Escape is consumed only while the card is open; otherwise it reaches the field and its
        // ancestors.
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && isViewOpen()) {
            closeView();
            return true;
        }
    }
    // The window filter exists only while the card is open; each window resize moves the card
    // again.
    if (event->type() == QEvent::Resize && m_view && watched == window())
        placeView();
    return QWidget::eventFilter(watched, event);
}

void AppSearchBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(event);
}

void AppSearchBar::openView()
{
    if (m_view)
        return;
    const int width = int(barRect().width());
    // Parented to the window so the card is drawn above the page rather than clipped by the bar.
    m_view = new DropDownCard(width, window());
    m_view->setObjectName(QStringLiteral("searchView"));
    m_list = new QListWidget(m_view);
    m_list->setObjectName(QStringLiteral("searchSuggestions"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setItemDelegate(new SuggestionDelegate(m_list));
    m_list->setMouseTracking(true);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_list->setFixedHeight(kRowHeight * kMaxVisibleRows);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseSuggestion(m_list->row(item)); });
    m_view->cardLayout()->addWidget(m_list);
    // Fills the new list from the current field text before adjustSize measures the card.
    refreshSuggestions();
    m_view->adjustSize();
    placeView();
    m_view->show();
    m_view->raise();
    EscapeStack::push(m_view, m_field, [this] { closeView(); });
    window()->installEventFilter(this);
    m_watcher = new OutsideTapWatcher(
        m_view, [this] { closeView(); }, this);
    m_watcher->setPassThrough(this);
    m_watcher->start();
}

void AppSearchBar::closeView()
{
    if (!m_view)
        return;
    if (m_watcher) {
        m_watcher->stop();
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    window()->removeEventFilter(this);
    m_view->hide();
    m_view->deleteLater();
    m_view = nullptr;
    // The list belongs to the card and goes with it; with m_list null, refreshSuggestions only
    // updates m_result.
    m_list = nullptr;
}

void AppSearchBar::placeView()
{
    if (!m_view)
        return;
    const QRect bar = barRect().toAlignedRect();
    QPoint topLeft = mapTo(window(), bar.bottomLeft());
    // The card's top-left is shifted by its own padding and gap constants from the bar's
    // bottom-left, so its surface lines up with the bar.
    topLeft -= QPoint(DropDownCard::kPadding, DropDownCard::kGapBelowAnchor - 4);
    if (layoutDirection() == Qt::RightToLeft)
        topLeft.rx() = mapTo(window(), bar.bottomRight()).x() - m_view->width()
            + DropDownCard::kPadding + DropDownCard::kShadowRoom;
    m_view->move(topLeft);
}

void AppSearchBar::refreshSuggestions()
{
    // The search runs even with the card closed, so the accessors follow the field.
    m_result = searchMainMenu(m_field->text());
    if (!m_list)
        return;
    m_list->clear();
    if (!m_result.noResultsText.isEmpty()) {
        auto *item = new QListWidgetItem(m_result.noResultsText, m_list);
        // The no-results row is enabled but not selectable, and chooseSuggestion ignores every row
        // while that text is set.
        item->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const MainMenuSuggestion &suggestion : m_result.suggestions) {
        auto *item = new QListWidgetItem(suggestion.title, m_list);
        // The subtitle rides in Qt::UserRole, where the delegate reads it.
        item->setData(Qt::UserRole, suggestion.subtitle);
    }
}

QStringList AppSearchBar::suggestionTitles() const
{
    // Matches what the list shows: the single no-results row.
    if (!m_result.noResultsText.isEmpty())
        return {m_result.noResultsText};
    QStringList titles;
    for (const MainMenuSuggestion &suggestion : m_result.suggestions)
        titles << suggestion.title;
    return titles;
}

QStringList AppSearchBar::suggestionSubtitles() const
{
    QStringList subtitles;
    for (const MainMenuSuggestion &suggestion : m_result.suggestions)
        subtitles << suggestion.subtitle;
    return subtitles;
}

void AppSearchBar::chooseSuggestion(int row)
{
    // A click on the no-results row or an out-of-range row does nothing.
    if (!m_result.noResultsText.isEmpty() || row < 0 || row >= m_result.suggestions.size())
        return;
    const MainMenuType type = m_result.suggestions.at(row).type;
    const QString name = mainMenuTypeName(type);
    // Closed before setText, which does not emit textEdited, so writing the name does not reopen
    // the card; m_result is then recomputed for that name.
    closeView();
    m_field->setText(name);
    m_result = searchMainMenu(name);
    if (m_controller)
        m_controller->select(type);
}
