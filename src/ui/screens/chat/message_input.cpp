/*
 * Builds the bar under a conversation: a frameless line edit that fills the row beside a painted
 * send button. Behind them are a surface-coloured background and a one-pixel top border.
 */
#include "ui/screens/chat/message_input.h"

#include "core/localization.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRgb kBorder = 0x1F000000; // black at 12 %

// The send button: a white send icon of 20 in a 12-padded square of the primary colour with
// corners of 8.
class SendButton : public QAbstractButton
{
public:
    static constexpr int kIcon = 20;
    static constexpr int kPadding = 12;

    explicit SendButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        // 20 + 2·12 = 44, a square button.
        setFixedSize(kIcon + 2 * kPadding, kIcon + 2 * kPadding);
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        CatalogueName::setName(this, QStringLiteral("a11y.chat.send"));
    }

protected:
    bool event(QEvent *event) override
    {
        // Repaints on entering and leaving so the hover layer follows the pointer.
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
            update();
        return QAbstractButton::event(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, Theme::current().colorScheme.primary().toQColor());
        StateLayerLevels levels;
        levels.hovered = underMouse() ? 1 : 0;
        levels.pressed = isDown() ? 1 : 0;
        levels.focused = hasFocus() ? 1 : 0;
        // The state layer is drawn in white over the same rounded path, so hover, press and focus
        // lighten the primary square.
        StateLayer::paint(painter, path, Qt::white, levels);
        // The icon points the way the text reads.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRectF icon(kPadding, kPadding, kIcon, kIcon);
        if (rtl) {
            // Mirrors the painter about the button's vertical centre. The icon box lies 12 from
            // either side of the 44 square, so it stays in place while the glyph flips.
            painter.translate(width(), 0);
            painter.scale(-1, 1);
        }
        MaterialIcon::paint(painter, icon, QStringLiteral("send"), Qt::white);
    }
};

} // namespace

MessageInput::MessageInput(QWidget *parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
    , m_send(new SendButton(this))
{
    // The fixed vertical policy keeps the bar at its hint height while the message list takes the
    // rest of the column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(24, 13, 24, 12); // the first pixel holds the border
    row->setSpacing(16);
    m_field->setProperty("materialBare", true);
    m_field->setFrame(false);
    m_field->setTextMargins(8, 0, 8, 0);
    m_field->setPlaceholderText(trKey("chat.sendMessage"));
    // The translated placeholder is read back and used again as the accessible name.
    m_field->setAccessibleName(m_field->placeholderText());
    m_field->setFont(PaintUtil::font(quillary::TextStyleRole::bodyLarge));
    row->addWidget(m_field, 1);
    row->addWidget(m_send);
}

void MessageInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::current().colorScheme.surface().toQColor());
    // This is the top row of pixels, which the layout's top margin of 13 (against 12 at the
    // bottom) keeps free of children.
    painter.fillRect(QRect(0, 0, width(), 1), QColor::fromRgba(kBorder));
}
