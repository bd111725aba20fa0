/*
 * Paints and animates a checkable button as a stadium track with a round thumb. The checked state
 * drives m_position, a ValueAnimator from 0 (off) to 1 (on). A user toggle through nextCheckState
 * animates over toggleMs, while setChecked from code goes through checkStateSet and jumps. Each
 * animation frame calls update(), and paintEvent derives track colour, outline, thumb size and
 * thumb position from the current value, so intermediate frames are blends of the off and on
 * looks. The theme's switchTheme chooses between Material geometry and the cupertino-like
 * geometry.
 */
#include "ui/widgets/material/material_switch.h"

#include "ui/style/component_look.h"
#include "ui/style/elevation.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/kit_accessibility.h"
#include "ui/widgets/material/material_metrics.h"

#include <QPainter>
#include <QStyleOption>

using namespace quillary;
using PaintUtil::withAlpha;
using Metrics = MaterialMetrics::MaterialSwitch;

MaterialSwitch::MaterialSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    // Installs the accessibility factory before any switch can be queried; repeated calls are
    // harmless.
    KitAccessibility::install();
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_position.setOnFrame([this] { update(); });
    // The ink controller supplies the hover and press levels and the splashes that paintEvent
    // draws in the halo.
    InkController::attach(this);
}

void MaterialSwitch::setThumbIconsShown(bool shown)
{
    // Skips the repaint when nothing changes.
    if (m_thumbIcons == shown)
        return;
    m_thumbIcons = shown;
    update();
}

// Height is the larger of the tap target built from the density-adjusted 40px halo and the 32px
// track. Width is the track plus 8, so 60px.
QSize MaterialSwitch::sizeHint() const
{
    const ThemeData &theme = Theme::current();
    const qreal h
        = ComponentSize::tapTarget(theme, ComponentSize::withDensity(theme, Metrics::halo));
    return QSize(qCeil(Metrics::trackWidth + 8), qCeil(std::max(h, Metrics::trackHeight)));
}

void MaterialSwitch::checkStateSet()
{
    // Set from code: jump without animating.
    m_position.setValue(isChecked() ? 1.0 : 0.0);
    update();
}

// Qt does not call checkStateSet() for the toggle made inside nextCheckState(), so only this path
// animates. The base toggles first, so isChecked() already gives the target.
void MaterialSwitch::nextCheckState()
{
    QAbstractButton::nextCheckState();
    animateTo(isChecked());
}

void MaterialSwitch::animateTo(bool on)
{
    m_position.animateTo(on ? 1.0 : 0.0, Metrics::toggleMs, QEasingCurve::OutCubic);
}

// The whole widget, including the tap-target margin around the track, counts as a hit.
bool MaterialSwitch::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void MaterialSwitch::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const SwitchThemeData &t = theme.switchTheme;
    const bool enabled = isEnabled();
    const qreal p = m_position.value();
    const bool on = isChecked();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool cupertino = t.cupertinoLike;
    const qreal tw = cupertino ? Metrics::cupertinoWidth : Metrics::trackWidth;
    const qreal th = cupertino ? Metrics::cupertinoHeight : Metrics::trackHeight;
    const QRectF track(QRectF(rect()).center().x() - tw / 2, QRectF(rect()).center().y() - th / 2,
                       tw, th);
    const QPainterPath trackPath = Shape::stadium(track);

    // Colours between the off and on states follow the thumb.
    auto mix = [p](const QColor &a, const QColor &b) {
        // Blends each channel, alpha included, linearly by p. For example, at p=0.5 black and
        // white give (0.5, 0.5, 0.5).
        return QColor::fromRgbF(
            a.redF() + (b.redF() - a.redF()) * p, a.greenF() + (b.greenF() - a.greenF()) * p,
            a.blueF() + (b.blueF() - a.blueF()) * p, a.alphaF() + (b.alphaF() - a.alphaF()) * p);
    };
    const StateLayerLevels levels = InkController::levelsFor(this, nullptr);
    const bool pressed = isDown();

    QColor trackColor;
    QColor outline = Qt::transparent;
    QColor thumbColor;
    // Disabled colours depend only on the checked state, not on p. The outline is drawn only for
    // the off Material look.
    if (!enabled) {
        trackColor = on ? t.disabledTrackColor.toQColor()
                        : withAlpha(theme.colorScheme.surfaceContainerHighest(), 0.12);
        thumbColor = on ? theme.colorScheme.surface().toQColor() : t.disabledThumbColor.toQColor();
        if (!on && !cupertino)
            outline = withAlpha(theme.colorScheme.onSurface(), 0.12);
    } else if (cupertino) {
        trackColor = mix(theme.colorScheme.surfaceContainerHighest(), t.trackSelectedColor);
        thumbColor = Qt::white;
    } else {
        trackColor = mix(t.trackUnselectedColor, t.trackSelectedColor);
        // The outline fades with the thumb. At p=1 its alpha is 0, so the stroke below is skipped.
        outline = mix(t.trackOutlineColor, withAlpha(t.trackOutlineColor, 0.0));
        thumbColor = mix(t.thumbUnselectedColor, t.thumbSelectedColor);
    }
    Shape::fill(painter, trackPath, trackColor);
    if (outline.alpha() > 0)
        Shape::stroke(painter, track, th / 2, 2.0, outline);

    // Thumb: grows from 16 (24 with an icon or a fixed size) to 24, 28 while pressed.
    qreal d;
    if (cupertino) {
        // The cupertino thumb fills the track less 2px on each side: 31-4=27.
        d = th - 4;
    } else {
        const qreal off = (m_thumbIcons || t.thumbFixedSize) ? 24 : 16;
        // For example, without icons at p=0.5 the thumb is 16+8*0.5=20. With icons or a fixed size
        // it stays at 24.
        d = off + (24 - off) * p;
        if (pressed && enabled)
            d = 28;
    }
    // Material: inset 16 and travel 52-32=20. Cupertino: d=27, inset 2+13.5=15.5 and travel
    // 51-31=20. Both let the thumb run end to end.
    const qreal inset = cupertino ? 2 + d / 2 : th / 2;
    const qreal travel = tw - 2 * inset;
    // Right-to-left mirrors the travel, so off sits at the right end.
    const qreal x = rtl ? track.right() - inset - travel * p : track.left() + inset + travel * p;
    const QPointF centre(x, track.center().y());
    // The halo and splashes are drawn only while enabled, in the selected colour when on and in
    // onSurface when off.
    if (enabled) {
        QPainterPath halo;
        halo.addEllipse(centre, Metrics::halo / 2, Metrics::halo / 2);
        const QColor haloColor
            = on ? t.trackSelectedColor.toQColor() : theme.colorScheme.onSurface().toQColor();
        StateLayer::paint(painter, halo, haloColor, levels);
        if (const InkController *ink = InkController::of(this))
            ink->paintSplashes(painter, halo, haloColor);
    }
    const QRectF thumb(centre.x() - d / 2, centre.y() - d / 2, d, d);
    if (cupertino && enabled)
        Elevation::paintShadow(painter, thumb, d / 2, 3, theme.shadowColor);
    // Material 3 lightens the hovered or pressed selected thumb to its container colour.
    if (enabled && !cupertino && on && (levels.hovered > 0.5 || pressed))
        thumbColor = theme.colorScheme.primaryContainer();
    Shape::fill(painter, Shape::stadium(thumb), thumbColor);
    // The icon is inset 4px inside the thumb: a check when on, a cross when off.
    if (m_thumbIcons && !cupertino) {
        const QColor iconColor = !enabled ? withAlpha(theme.colorScheme.onSurface(), 0.38)
            : on                          ? t.iconSelectedColor.toQColor()
                                          : theme.colorScheme.surfaceContainerHighest().toQColor();
        MaterialIcon::paint(painter, thumb.adjusted(4, 4, -4, -4),
                            on ? QStringLiteral("check") : QStringLiteral("close"), iconColor);
    }
    QStyleOption option;
    option.initFrom(this);
    // The ring follows the track's stadium shape rather than the thumb.
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, track, th / 2, QRectF(rect()), theme.colorScheme.secondary());
}
