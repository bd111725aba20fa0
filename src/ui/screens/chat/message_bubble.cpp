/*
 * Lays out one message row: a column of bubble and time, an avatar at the bottom, and a stretch
 * that pushes the group to the sender's side. The bubble is a height-for-width widget. It measures
 * its text with the same 15-pixel font it paints with, so the layout can narrow it to the
 * available width and the text wraps onto more lines.
 */
#include "ui/screens/chat/message_bubble.h"

#include "ui/screens/chat/chat_avatar.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace quillary;

namespace {

constexpr int kAvatarRadius = 18;
constexpr int kGap = 12;

// The bubble: the text at 15 pixels in a box of radius 16, padded 16 by 12, as wide as the text
// up to the width it is given.
class BubbleBox : public QWidget
{
public:
    static constexpr int kPadH = 16;
    static constexpr int kPadV = 12;
    static constexpr qreal kRadius = 16;

    BubbleBox(const QString &text, bool sentByMe, QWidget *parent)
        : QWidget(parent)
        , m_text(text)
        , m_sent(sentByMe)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // With height-for-width, the layout asks heightForWidth about the width it assigns, so a
        // narrowed bubble grows taller instead of cutting off wrapped lines.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAccessibleName(text);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics fm(textFont());
        // The preferred width is the whole text on one line plus padding and one spare pixel. A
        // text 100 wide gives 133.
        const int w = fm.horizontalAdvance(m_text) + 2 * kPadH + 1;
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override
    {
        // The smallest bubble has room for 40 pixels of text on one line: 72 wide.
        return {2 * kPadH + 40, QFontMetrics(textFont()).height() + 2 * kPadV};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QFontMetrics fm(textFont());
        // The text is wrapped into the inner width (at least 1) inside a very tall box, so height
        // never limits the measure. Three lines of 18 give 54 + 24 = 78.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width - 2 * kPadH), 100000),
                                        Qt::TextWordWrap, m_text);
        return r.height() + 2 * kPadV;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // A new font or style can change the measured sizes, so the layout is told to ask again.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            updateGeometry();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        const ThemeColorScheme &scheme = Theme::current().colorScheme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        painter.fillPath(path,
                         m_sent ? scheme.primaryContainer().toQColor()
                                : scheme.secondaryContainer().toQColor());
        painter.setPen(m_sent ? scheme.onPrimaryContainer().toQColor()
                              : scheme.onSecondaryContainer().toQColor());
        painter.setFont(textFont());
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Uses the same inner rectangle and wrap flag as heightForWidth, so the drawn text fits
        // the height that was measured.
        PaintUtil::drawText(painter, rect().adjusted(kPadH, kPadV, -kPadH, -kPadV),
                            Qt::TextWordWrap | Qt::AlignAbsolute | Qt::AlignVCenter
                                | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                            m_text);
    }

private:
    static QFont textFont()
    {
        QFont f = PaintUtil::font(TextStyleRole::bodyLarge);
        // The fixed pixel size replaces the role's size for both measuring and painting.
        f.setPixelSize(15);
        return f;
    }

    QString m_text;
    bool m_sent;
};

} // namespace

MessageBubble::MessageBubble(const ChatMessage &message, const QString &avatar, QWidget *parent)
    : QWidget(parent)
    , m_message(message)
    , m_avatar(avatar)
    , m_bubble(new BubbleBox(message.text, message.sentByMe, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(0);

    const bool sent = message.sentByMe;
    // Leading and Trailing follow the layout direction, so a sent bubble and its time line up at
    // the end of the row in either direction.
    const Qt::Alignment side = sent ? Qt::AlignTrailing : Qt::AlignLeading;
    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(m_bubble, 0, side);
    auto *time = new ThemedLabel(message.time, TextStyleRole::bodySmall, this);
    column->addWidget(time, 0, side);

    auto *picture = makeChatAvatar(avatar, kAvatarRadius, this);
    if (sent) {
        row->addStretch(1);
        // With stretch 100 against the spacer's 1, the column gets nearly all the spare width, so
        // the bubble can grow to almost the row width before it wraps.
        row->addLayout(column, 100);
        row->addSpacing(kGap);
        // Bottom alignment keeps the avatar level with the time line under the bubble.
        row->addWidget(picture, 0, Qt::AlignBottom);
    } else {
        row->addWidget(picture, 0, Qt::AlignBottom);
        row->addSpacing(kGap);
        row->addLayout(column, 100);
        row->addStretch(1);
    }
}
