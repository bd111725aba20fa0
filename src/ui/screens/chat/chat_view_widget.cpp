/*
 * Builds a conversation as a page of its own: a custom-painted bar holding back, avatar, name,
 * call and video, above a ChatView that takes the remaining height. The back button looks up the
 * nearest router outlet when clicked and pops the page from it. The back arrow's icon is chosen
 * again whenever the layout direction changes.
 */
#include "ui/screens/chat/chat_view_widget.h"

#include "ui/screens/chat/chat_avatar.h"
#include "ui/screens/chat/chat_icon_button.h"
#include "ui/screens/chat/chat_view.h"
#include "ui/shell/body_top_inset.h"
#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/router_outlet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;

namespace {

constexpr QRgb kActionColor = 0x8A000000; // black at 54 %

// The page's own bar: white, elevation 1, its content in black.
class ChatPageBar : public QWidget
{
public:
    explicit ChatPageBar(QWidget *parent)
        : QWidget(parent)
    {
        // The widget is kShadow taller than the painted bar so the shadow below the bar stays
        // inside the widget. With kBarHeight 56 the widget is 59 high.
        setFixedHeight(ChatViewWidget::kBarHeight + kShadow);
    }
    static constexpr int kShadow = 3;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bar(0, 0, width(), ChatViewWidget::kBarHeight);
        // The shadow is painted first and the white fill over it, so only the part of the shadow
        // outside the bar stays visible.
        Elevation::paintShadow(painter, bar, 0, 1, Theme::current().shadowColor.toQColor());
        painter.fillRect(bar, Qt::white);
    }
};

} // namespace

ChatViewWidget::ChatViewWidget(const ChatUser &user, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChatViewWidget"));
    // The page's own bar starts below a bar lying over the page.
    BodyTopInset::keepWholePageClear(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new ChatPageBar(this);
    auto *row = new QHBoxLayout(bar);
    // The bottom margin equals kShadow, so the row's buttons are centred on the 56-high painted
    // bar and not on the taller widget.
    row->setContentsMargins(4, 0, 8, ChatPageBar::kShadow);
    row->setSpacing(0);
    m_back
        = makeChatIconButton(QStringLiteral("arrow_back"), QStringLiteral("Back"), bar, Qt::black);
    // Replaces the icon just set with the one that matches the current layout direction.
    updateBackIcon();
    // The outlet is looked up at click time, not at construction. When nearest finds none, the
    // click does nothing.
    connect(m_back, &QToolButton::clicked, this, [this] {
        if (RouterOutlet *outlet = RouterOutlet::nearest(this))
            outlet->popPage();
    });
    row->addWidget(m_back);
    row->addSpacing(12);
    row->addWidget(makeChatAvatar(user.avatar, 20, bar));
    row->addSpacing(12);
    auto *name = new ThemedLabel(user.name, TextStyleRole::titleLarge, bar);
    name->setPixelSize(18);
    // The colour callback ignores the theme, so the name stays black under every theme, matching
    // the white bar.
    name->setColor([](const ThemeData &) { return QColor(Qt::black); });
    row->addWidget(name, 1);
    const QColor action = QColor::fromRgba(kActionColor);
    row->addWidget(makeChatIconButton(QStringLiteral("call"), QStringLiteral("Call"), bar, action));
    row->addWidget(
        makeChatIconButton(QStringLiteral("videocam"), QStringLiteral("Video call"), bar, action));
    column->addWidget(bar);

    m_view = new ChatView(user, this);
    column->addWidget(m_view, 1);
}

void ChatViewWidget::updateBackIcon()
{
    // The arrow points back the way the text reads.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_back->setIcon(
        MaterialIcon::icon(rtl ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"),
                           MaterialIcon::Variant::outlined, Qt::black));
}

void ChatViewWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The direction can change after construction, so the arrow is refreshed here as well as in
    // the constructor.
    if (event->type() == QEvent::LayoutDirectionChange)
        updateBackIcon();
}
