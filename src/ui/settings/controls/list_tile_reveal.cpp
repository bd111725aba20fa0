/*
 * Composes a settings row from a ListTile plus an optional help area beneath it. The title line
 * puts the title text and an info button side by side. setReveal stores the help text and setOpen
 * flips the open flag; updateReveal turns both into the info button's visibility and check state
 * and into the reveal area's shown state. The reveal area, its inner tile and its label are built
 * lazily, the first time the help must be shown, using the padding and density stored until then.
 */
#include "ui/settings/controls/list_tile_reveal.h"

#include "theme/data/theme_data.h"
#include "ui/settings/controls/info_button.h"
#include "ui/settings/controls/size_reveal.h"
#include "ui/settings/controls/tile_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace quillary;

namespace {
QColor titleColor(const ThemeData &theme)
{
    return theme.listTileTheme.textColor;
}
QColor subtitleColor(const ThemeData &theme)
{
    return theme.colorScheme.onSurfaceVariant();
}
} // namespace

ListTileReveal::ListTileReveal(QWidget *parent)
    : QWidget(parent)
    , m_tile(new ListTile(this))
    , m_titleLine(new QWidget(m_tile))
    , m_title(new TileText(QString(), TextStyleRole::bodyLarge, titleColor, m_titleLine))
    , m_info(new InfoButton(m_titleLine))
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_tile);

    auto *line = new QHBoxLayout(m_titleLine);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    m_title->setWordWrap(false);
    // Long titles may be clipped on narrow pages rather than widen the page.
    m_title->setMinimumWidth(1);
    line->addWidget(m_title);
    line->addWidget(m_info, 0, Qt::AlignVCenter);
    // The stretch after the info button keeps it right next to the title text instead of at the
    // line's far end.
    line->addStretch(1);
    m_tile->setTitle(m_titleLine);
    // Stays hidden until updateReveal finds a help text on an enabled row.
    m_info->hide();
    connect(m_info, &InfoButton::clicked, this, [this] { setOpen(!m_open); });
}

void ListTileReveal::buildRevealArea()
{
    // Built once; later calls return at once.
    if (m_reveal)
        return;
    m_reveal = new SizeReveal(this);
    m_revealTile = new ListTile();
    m_revealLabel = new TileText(m_revealText, TextStyleRole::bodyMedium, subtitleColor);
    m_revealLabel->setWordWrap(true);
    m_revealTile->setSubtitle(m_revealLabel);
    // Takes the density and padding recorded so far, because setters called earlier had no help
    // tile to reach.
    m_revealTile->setDense(m_revealDense);
    m_revealTile->setContentPadding(m_padding);
    // The help is tappable only while shown, that is while m_open is true, so a tap on it closes
    // it.
    m_revealTile->setOnTap([this] { setOpen(!m_open); });
    m_reveal->setChild(m_revealTile);
    m_column->addWidget(m_reveal);
}

SizeReveal *ListTileReveal::revealArea()
{
    // Asking for the area makes it exist even if the help was never opened.
    buildRevealArea();
    return m_reveal;
}

void ListTileReveal::setTitle(const QString &title)
{
    m_title->setTextIfChanged(title);
    // An empty title hides the label, leaving the info button alone on the line.
    m_title->setVisible(!title.isEmpty());
    m_info->setSubject(title);
    // Keeps the accessible name of a textless trailing button in step with the title.
    nameTrailingControl();
}

QString ListTileReveal::titleText() const
{
    return m_title->text();
}

void ListTileReveal::setSubtitle(const QString &subtitle)
{
    // An empty text removes a text subtitle; when there is none, it does nothing.
    if (subtitle.isEmpty()) {
        if (m_subtitleText) {
            m_tile->setSubtitle(nullptr);
            m_subtitleText = nullptr;
        }
        return;
    }
    // The TileText is made on the first non-empty text and reused after that.
    if (!m_subtitleText) {
        m_subtitleText = new TileText(subtitle, TextStyleRole::bodyMedium, subtitleColor);
        m_subtitleText->setWordWrap(true);
        m_tile->setSubtitle(m_subtitleText);
        return;
    }
    m_subtitleText->setTextIfChanged(subtitle);
}

QString ListTileReveal::subtitleText() const
{
    return m_subtitleText ? m_subtitleText->text() : QString();
}

void ListTileReveal::setSubtitleWidget(QWidget *widget)
{
    // The text pointer is dropped, so subtitleText returns empty and a later setSubtitle builds a
    // fresh TileText.
    m_subtitleText = nullptr;
    m_tile->setSubtitle(widget);
}

void ListTileReveal::setLeading(QWidget *widget)
{
    m_tile->setLeading(widget);
}

void ListTileReveal::setTrailing(QWidget *widget)
{
    m_tile->setTrailing(widget);
    // A switch or check box without a text of its own is named by the row's title.
    auto *button = qobject_cast<QAbstractButton *>(widget);
    // Kept in a QPointer, which turns null if the button is destroyed; a button with its own text
    // is left alone.
    m_trailingButton = button && button->text().isEmpty() ? button : nullptr;
    nameTrailingControl();
}

void ListTileReveal::nameTrailingControl()
{
    if (m_trailingButton)
        m_trailingButton->setAccessibleName(m_title->text());
}

void ListTileReveal::setReveal(const QString &reveal)
{
    // Same text: nothing changes and no layout work is done.
    if (m_revealText == reveal)
        return;
    m_revealText = reveal;
    if (m_revealLabel)
        m_revealLabel->setTextIfChanged(reveal);
    // A text change applies without animation. Clearing the text while open snaps the help shut,
    // and the open flag stays set.
    updateReveal(false);
}

void ListTileReveal::setContentPadding(std::optional<EdgePadding> padding)
{
    // Kept for the help tile in case it is built later.
    m_padding = padding;
    m_tile->setContentPadding(padding);
    if (m_revealTile)
        m_revealTile->setContentPadding(padding);
}

void ListTileReveal::setDense(std::optional<bool> dense)
{
    // Applies to the main row only; the help row has its own density.
    m_tile->setDense(dense);
}

void ListTileReveal::setRevealDense(std::optional<bool> dense)
{
    // No value means dense; for example, setRevealDense(std::nullopt) gives a dense help row.
    m_revealDense = dense.value_or(true);
    if (m_revealTile)
        m_revealTile->setDense(m_revealDense);
}

void ListTileReveal::setOnTap(std::function<void()> onTap)
{
    m_tile->setOnTap(std::move(onTap));
}

void ListTileReveal::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    updateReveal(true);
}

bool ListTileReveal::isRevealShown() const
{
    // All three must hold: an open row with no help text, or a disabled row, shows nothing.
    return m_open && !m_revealText.isEmpty() && isEnabled();
}

void ListTileReveal::updateReveal(bool animate)
{
    const bool canOpen = !m_revealText.isEmpty() && isEnabled();
    m_info->setVisible(canOpen);
    // The check state mirrors m_open even while the button is hidden.
    m_info->setChecked(m_open);
    const bool shown = isRevealShown();
    // Widgets are built only when the help must appear; closing an area that was never built does
    // nothing.
    if (shown)
        buildRevealArea();
    if (m_reveal)
        m_reveal->setShown(shown, animate && isVisible());
}

void ListTileReveal::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Disabling closes the help with animation but keeps m_open, so enabling the row again reopens
    // it.
    if (event->type() == QEvent::EnabledChange)
        updateReveal(true);
}
