/*
 * Paints a small rounded box that stands for a colour scheme: a background fill, a border that is
 * thicker when selected, and a centred icon. A background change cross-fades over 200 ms. m_fade
 * runs from 0 to 1 and repaints on each frame, and paintEvent() blends the previous and the new
 * background by its value. The box takes no mouse events, so they reach the control beneath it.
 * Each setter returns early when the value is unchanged.
 */
#include "ui/settings/controls/color_scheme_box.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>

using namespace quillary;

namespace {
constexpr int kFadeMs = 200;

// Interpolates each RGB channel and alpha linearly: t = 0 gives a and t = 1 gives b. Black and
// white at 0.5 give a mid grey of 0.5 in each channel.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    auto lerp = [t](float x, float y) {
        return x + (y - x) * float(t);
    };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}
} // namespace

// m_fade starts at 1, so the box first paints m_background with no fade.
ColorSchemeBox::ColorSchemeBox(View view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
    , m_fade(1.0)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fade.setOnFrame([this] { update(); });
}

void ColorSchemeBox::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void ColorSchemeBox::setIconColor(std::optional<QColor> color)
{
    if (m_iconColor == color)
        return;
    m_iconColor = color;
    update();
}

void ColorSchemeBox::setBackgroundColor(const QColor &color)
{
    if (m_background == color)
        return;
    // The previous colour becomes the blend on screen right now. A change in the middle of a fade
    // then starts from what is visible instead of jumping.
    m_previousBackground = mix(m_previousBackground, m_background, m_fade.value());
    m_background = color;
    // A hidden box fades in zero time and shows the new colour at once.
    m_fade.run(0.0, 1.0, isVisible() ? kFadeMs : 0);
    update();
}

void ColorSchemeBox::setBorderColor(const QColor &color)
{
    if (m_border == color)
        return;
    m_border = color;
    update();
}

void ColorSchemeBox::setIsDefault(bool isDefault)
{
    if (m_isDefault == isDefault)
        return;
    m_isDefault = isDefault;
    update();
}

void ColorSchemeBox::setIconName(const QString &name)
{
    if (m_iconName == name)
        return;
    m_iconName = name;
    update();
}

QString ColorSchemeBox::shownIconName() const
{
    if (m_view == View::chooser && !m_iconName.isEmpty())
        return m_iconName;
    // A custom icon name shows only in the chooser view. Otherwise the box shows "texture" for the
    // default scheme and "palette" for the others.
    return m_isDefault ? QStringLiteral("texture") : QStringLiteral("palette");
}

QColor ColorSchemeBox::shownIconColor() const
{
    if (m_iconColor)
        return *m_iconColor;
    if (m_view == View::chooser) {
        // A transparent background counts as light, so it gets the black icon at alpha 204.
        const bool dark = m_background.alpha() > 0 && m_background.lightnessF() < 0.5;
        return dark ? QColor(255, 255, 255, 204) : QColor(0, 0, 0, 204);
    }
    return Theme::current().colorScheme.onSurface();
}

QSize ColorSchemeBox::sizeHint() const
{
    const ThemeData &theme = Theme::current();
    const bool chooser = m_view == View::chooser;
    double w = chooser ? 45 : 38;
    double h = chooser ? 35 : 34;
    // Toggle-button sizes from the theme replace the built-in ones only when component themes are
    // on and a minimum width is set. The width gets 16 extra pixels, so the chooser's default is
    // 61 x 35.
    if (theme.componentThemes && theme.toggleButtonsTheme.minWidth > 0) {
        w = theme.toggleButtonsTheme.minWidth;
        h = theme.toggleButtonsTheme.minHeight;
    }
    return QSize(qRound(w + 16), qRound(h));
}

void ColorSchemeBox::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    // The corner radius comes from the toggle-button theme when component themes are on, otherwise
    // 12 in the chooser and 20 in the other view.
    const qreal radius = theme.componentThemes ? theme.toggleButtonsTheme.radius
                                               : (m_view == View::chooser ? 12 : 20);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    const QColor fill = mix(m_previousBackground, m_background, m_fade.value());
    Shape::fill(painter, Shape::roundedRect(r, radius), fill);
    Shape::stroke(painter, r, radius, m_selected ? 2 : 1, m_border);
    const qreal icon = 24;
    const QRectF iconRect(r.center().x() - icon / 2, r.center().y() - icon / 2, icon, icon);
    // A custom icon is drawn filled and the built-in ones outlined.
    const bool custom = m_view == View::chooser && !m_iconName.isEmpty();
    MaterialIcon::paint(painter, iconRect, shownIconName(), shownIconColor(),
                        custom ? MaterialIcon::Variant::filled : MaterialIcon::Variant::outlined);
}
