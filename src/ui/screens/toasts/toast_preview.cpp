/*
 * Paints a still toast card that works as a button. It draws a rounded face in the style's
 * background, a progress bar filled to a fixed share, the type's icon, a close mark and the elided
 * text. The whole layout is mirrored for right-to-left. A blurred preview first paints a cached
 * backdrop of soft shapes, blurred like the toast layer, and insets the face so the backdrop shows
 * around it. An unblurred preview gets a faint drop shadow instead. Hover and press feed a state
 * layer, and the focus ring follows the backdrop or the face.
 */
#include "ui/screens/toasts/toast_preview.h"

#include "ui/style/focus_ring.h"
#include "ui/style/state_layer.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/toast/toast_blur.h"
#include "ui/widgets/toast/toast_colors.h"
#include "ui/widgets/toast/toast_icon.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr qreal kRadius = 12;
constexpr qreal kBackdropRadius = 16;
constexpr qreal kBackdropInset = 10; // room around the card where the blurred page shows
constexpr qreal kPadStart = 14;
constexpr qreal kIconSize = 22;
constexpr qreal kIconGap = 12;
constexpr qreal kCloseSize = 14;
constexpr qreal kPadEnd = 14;
constexpr qreal kProgressHeight = 3;
constexpr qreal kProgressShare = 0.62; // how much of the display time the picture shows left
constexpr int kBlurRadius = 9;

// Scales the colour's existing alpha instead of replacing it. For example, a palette colour
// already at alpha 0.5 with factor 0.5 ends at 0.25.
QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(c.alphaF() * alpha);
    return c;
}

} // namespace

ToastPreview::ToastPreview(ToastType type, ToastStyle style, bool blurred, const QString &text,
                           QWidget *parent)
    : QAbstractButton(parent)
    , m_type(type)
    , m_style(style)
    , m_blurred(blurred)
    , m_text(text)
{
    // Strong focus lets keyboard users tab to a preview and press it.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The widget expands sideways up to kMaxWidth. The fixed vertical policy together with the
    // size hints keeps it kHeight tall.
    setMaximumWidth(kMaxWidth);
    CatalogueName::setNameWithKeys(
        this, QStringLiteral("a11y.toasts.show"),
        {QStringLiteral("a11y.toasts.") + QLatin1String(toastKind(type).name)});
    setAccessibleDescription(m_text);
}

QSize ToastPreview::sizeHint() const
{
    return {kMaxWidth, kHeight};
}

QSize ToastPreview::minimumSizeHint() const
{
    // The preview can shrink to 200 wide because the text is elided to fit.
    return {200, kHeight};
}

QRectF ToastPreview::faceRect() const
{
    // First an inset of 3 on every side for the focus ring. Unblurred, the face loses a further 8
    // at top and bottom: at height 76 that leaves 76 - 6 - 16 = 54. Blurred, it is inset 10 all
    // round: 76 - 6 - 20 = 50.
    const QRectF all = QRectF(rect()).adjusted(3, 3, -3, -3); // room for the focus ring
    if (!m_blurred)
        return all.adjusted(0, 8, 0, -8);
    return all.adjusted(kBackdropInset, kBackdropInset, -kBackdropInset, -kBackdropInset);
}

const QImage &ToastPreview::backdrop()
{
    // A page of soft shapes in the scheme's colours, blurred the way the toast layer blurs the
    // window behind a blurred toast.
    const QPalette &pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor accent = pal.color(QPalette::Highlight);
    const QColor kind = QColor::fromRgba(toastKind(m_type).color);
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    // The key combines the base and highlight colours. Other palette changes are caught by
    // changeEvent, which empties the image.
    const QRgb key = base.rgba() ^ (accent.rgba() << 1);
    // The image is reused only while both the pixel size and the key match. A resize or a device
    // pixel ratio change rebuilds it.
    if (m_backdrop.size() == pixels && m_backdropKey == key)
        return m_backdrop;
    m_backdropKey = key;
    // The image is sized in device pixels and given the ratio, so the painter below can work in
    // logical width() and height().
    m_backdrop = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_backdrop.setDevicePixelRatio(dpr);
    m_backdrop.fill(base);
    {
        QPainter p(&m_backdrop);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const qreal w = width();
        const qreal h = height();
        p.setBrush(withAlpha(accent, 0.85));
        p.drawEllipse(QRectF(w * 0.08, -h * 0.3, h * 1.3, h * 1.3));
        p.setBrush(withAlpha(kind, 0.8));
        p.drawEllipse(QRectF(w * 0.55, h * 0.2, h * 1.6, h * 1.1));
        p.setBrush(withAlpha(pal.color(QPalette::Text), 0.35));
        p.drawRoundedRect(QRectF(w * 0.32, h * 0.55, w * 0.22, h * 0.3), 6, 6);
        p.drawRoundedRect(QRectF(w * 0.3, h * 0.15, w * 0.18, h * 0.18), 6, 6);
    }
    // The blur radius follows the device pixel ratio so the look stays the same; at 2x, 9 becomes
    // 18.
    ToastBlur::blur(m_backdrop, qRound(kBlurRadius * dpr));
    return m_backdrop;
}

void ToastPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ToastColors c = toastColors(m_type, m_style, palette(), m_blurred);
    const QRectF face = faceRect();
    QPainterPath facePath;
    facePath.addRoundedRect(face, kRadius, kRadius);

    if (m_blurred) {
        QPainterPath page;
        // The backdrop is clipped to the same 3-pixel inset as the focus-ring room, with the
        // larger backdrop radius.
        const QRectF pageRect = QRectF(rect()).adjusted(3, 3, -3, -3);
        page.addRoundedRect(pageRect, kBackdropRadius, kBackdropRadius);
        p.save();
        p.setClipPath(page);
        // Drawn over the whole widget rect; the image's device pixel ratio maps it back to logical
        // size.
        p.drawImage(QRectF(rect()), backdrop());
        p.restore();
    } else {
        // A faint drop shadow under the card.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawRoundedRect(face.translated(0, 2), kRadius, kRadius);
    }

    p.save();
    p.setClipPath(facePath);
    p.fillRect(face, c.background);
    // The track runs along the bottom 3 pixels of the face. It is drawn inside the face clip, so
    // its ends follow the rounded corners.
    const QRectF bar(face.left(), face.bottom() - kProgressHeight, face.width(), kProgressHeight);
    p.fillRect(bar, c.progressTrack);
    QRectF done = bar;
    done.setWidth(bar.width() * kProgressShare);
    // The filled part is 62% of the bar. It is mirrored within the widget for right-to-left, so
    // there it grows from the right edge.
    p.fillRect(QStyle::visualRect(layoutDirection(), rect(), done.toRect()), c.progress);
    StateLayerLevels levels;
    levels.hovered = m_hovered ? 1 : 0;
    levels.pressed = isDown() ? 1 : 0;
    // Drawn after the fills and still inside the clip, so hover and press tint the whole face in
    // the text colour.
    StateLayer::paint(p, facePath, c.text, levels);
    p.restore();

    // Only styles whose border colour has some alpha get an outline. It is drawn half a pixel
    // inside the face so the 1-pixel stroke stays sharp.
    if (c.border.alpha() > 0) {
        p.setPen(QPen(c.border, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
    }

    // The geometry is worked out left to right. This lambda mirrors each rect within the widget
    // for right-to-left layouts.
    auto logical = [&](const QRectF &r) {
        return QRectF(QStyle::visualRect(layoutDirection(), rect(), r.toAlignedRect()));
    };
    // The centre line leaves out the progress bar, so the icon, text and close mark centre in the
    // area above it.
    const qreal midY = face.center().y() - kProgressHeight / 2;
    const QRectF icon(face.left() + kPadStart, midY - kIconSize / 2, kIconSize, kIconSize);
    ToastIcon::paint(p, logical(icon), toastKind(m_type).glyph, c.iconDisc, c.iconGlyph);
    const QRectF close(face.right() - kPadEnd - kCloseSize, midY - kCloseSize / 2, kCloseSize,
                       kCloseSize);
    ToastIcon::paintClose(p, logical(close), c.close);

    // The text runs from 12 after the icon to 8 before the close mark. Example, 440 wide and
    // unblurred: the face spans 3 to 437, the icon ends at 3 + 14 + 22 = 39, the text starts at
    // 51, the close mark starts at 437 - 14 - 14 = 409, so the text is 409 - 8 - 51 = 350 wide.
    const qreal textLeft = icon.right() + kIconGap;
    const QRectF text(textLeft, face.top(), close.left() - 8 - textLeft,
                      face.height() - kProgressHeight);
    QFont f = font();
    f.setWeight(QFont::Medium);
    p.setFont(f);
    p.setPen(c.text);
    // Long text is cut with an ellipsis at the text width instead of running under the close mark.
    const QString shown = QFontMetrics(f).elidedText(m_text, Qt::ElideRight, int(text.width()));
    p.drawText(logical(text),
               int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter),
               shown);

    QStyleOption option;
    option.initFrom(this);
    if (FocusRing::isVisible(&option, this)) {
        // The ring hugs the backdrop's rounded page when blurred, and the face otherwise.
        const QRectF shape = m_blurred ? QRectF(rect()).adjusted(3, 3, -3, -3) : face;
        FocusRing::paint(p, shape, m_blurred ? kBackdropRadius : kRadius, QRectF(rect()),
                         palette().color(QPalette::Highlight));
    }
}

void ToastPreview::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    // Repaints so the state layer picks up the new hover flag.
    update();
    QAbstractButton::enterEvent(event);
}

void ToastPreview::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ToastPreview::changeEvent(QEvent *event)
{
    // Emptying the image makes the next backdrop() call fail its size check, so the backdrop is
    // rebuilt in the new colours.
    if (event->type() == QEvent::PaletteChange)
        m_backdrop = QImage();
    QAbstractButton::changeEvent(event);
}
