/*
 * Draws the top bar of a conversation: the contact's avatar, bold name, a green active-now line
 * and three icon buttons, on the surface colour with a one-pixel bottom border. The row sits in an
 * inner widget that a window-size watcher hides below kFullFromWindowWidth. When the row is
 * hidden, the bar still paints its background and border.
 */
#include "ui/screens/chat/chat_header.h"

#include "core/localization.h"
#include "ui/screens/chat/chat_avatar.h"
#include "ui/screens/chat/chat_icon_button.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/responsive/window_size_watcher.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;

namespace {
constexpr int kAvatarRadius = 22;
constexpr QRgb kActiveGreen = 0xFF4CAF50;
constexpr QRgb kBorder = 0x1F000000; // black at 12 %
} // namespace

ChatHeader::ChatHeader(const ChatUser &user, QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
    , m_watcher(new WindowSizeWatcher(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 13); // the last pixel holds the border
    outer->addWidget(m_content);

    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(makeChatAvatar(user.avatar, kAvatarRadius, m_content));
    row->addSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new ThemedLabel(user.name, TextStyleRole::bodyLarge, m_content);
    name->setPixelSize(16);
    name->setBold(true);
    auto *active = new ThemedLabel(trKey("chat.activeNow"), TextStyleRole::bodySmall, m_content);
    active->setPixelSize(12);
    active->setColor([](const ThemeData &) { return QColor::fromRgba(kActiveGreen); });
    texts->addWidget(name);
    texts->addWidget(active);
    row->addLayout(texts);
    row->addStretch(1);
    row->addWidget(makeChatIconButton(QStringLiteral("call"), QStringLiteral("Call"), m_content));
    row->addWidget(
        makeChatIconButton(QStringLiteral("videocam"), QStringLiteral("Video call"), m_content));
    row->addWidget(
        makeChatIconButton(QStringLiteral("more_vert"), QStringLiteral("More"), m_content));

    connect(m_watcher, &WindowSizeWatcher::windowResized, this, &ChatHeader::followWindow);
    // Applied once at construction, so the content's visibility already matches the window before
    // any resize signal arrives.
    followWindow(m_watcher->windowSize());
}

bool ChatHeader::showsContent() const
{
    // Uses isHidden rather than isVisible, so it reports the state followWindow set even while the
    // header itself is not shown.
    return !m_content->isHidden();
}

void ChatHeader::followWindow(QSize windowSize)
{
    // For example, a window 10 pixels narrower than kFullFromWindowWidth hides the whole row; a
    // window exactly that wide shows it.
    m_content->setVisible(windowSize.width() >= kFullFromWindowWidth);
}

void ChatHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::current().colorScheme.surface().toQColor());
    // The last pixel row, kept free by the layout's bottom margin of 13, gets the border over the
    // filled surface.
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(kBorder));
}
