/*
 * Builds the list pane from top to bottom: search bar, heading, then a scroll area of tiles with
 * indented dividers between the rows. Each tile's tap calls onSelect with its own contact. The
 * scroll area and the list are left transparent, so the pane paints the background and the end
 * border itself.
 */
#include "ui/screens/chat/conversation_list_widget.h"

#include "core/localization.h"
#include "ui/screens/chat/chat_search_bar.h"
#include "ui/screens/chat/conversation_tile.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Dividers start this far in, past the tiles' avatars, which end at 16 + 50 = 66.
constexpr int kDividerIndent = 80;
} // namespace

ConversationListWidget::ConversationListWidget(const QList<ChatUser> &users, OnSelect onSelect,
                                               const std::optional<ChatUser> &selected,
                                               QWidget *parent)
    : QWidget(parent)
    , m_searchBar(new ChatSearchBar(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_searchBar);

    auto *heading
        = new ThemedLabel(trKey("chat.conversations"), quillary::TextStyleRole::titleMedium, this);
    heading->setContentsMargins(24, 16, 24, 8);
    column->addWidget(heading);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const ChatUser &user : users) {
        // A divider goes before every tile except the first, so n contacts give n-1 dividers.
        // m_tiles serves as the count of tiles added so far.
        if (!m_tiles.isEmpty()) {
            auto *divider = new MaterialDivider(Qt::Horizontal, list);
            divider->setSpace(1);
            divider->setIndent(kDividerIndent);
            rows->addWidget(divider);
        }
        // Selection is matched by name, so every contact with the selected name is highlighted.
        const bool isSelected = selected && selected->name == user.name;
        auto *tile = new ConversationTile(
            user, isSelected, [onSelect, user] { onSelect(user); }, list);
        rows->addWidget(tile);
        m_tiles.append(tile);
    }
    // The stretch keeps the tiles at the top when they don't fill the height.
    rows->addStretch(1);
    scroll->setWidget(list);
    // The scroll area makes its content opaque: the box behind shows through instead.
    list->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
}

void ConversationListWidget::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colorScheme.surface().toQColor());
    // The border goes at the trailing edge, the side facing the conversation. That is the last
    // column in left-to-right and column 0 in right-to-left.
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : width() - 1;
    painter.fillRect(QRect(x, 0, 1, height()), theme.dividerColor.toQColor());
}
