/*
 * Builds the menu's top block: the avatar, the name with a trailing comma and the job title
 * stacked at the start, and an outlined settings button at the end whose click is passed on as
 * quickSettingsRequested. The ring background is drawn into a pixmap that paintEvent reuses until
 * the size, device pixel ratio, primary colour or direction changes. Every theme change repaints
 * the block, and pattern() then decides whether the pixmap needs drawing again.
 */
#include "ui/shell/menu_user_block.h"

#include "ui/shell/demo_user.h"
#include "ui/shell/user_avatar.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;

MenuUserBlock::MenuUserBlock(QWidget *parent)
    : QWidget(parent)
    , m_settings(new QToolButton(this))
{
    setObjectName(QStringLiteral("menuUserBlock"));
    // Fixed at 130, so pattern() only redraws for a change of width, ratio, colour or direction.
    setFixedHeight(kBlockHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(25, 25, 25, 25);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    // The stretches above and below centre the three lines in the 80 left by the 25 margins.
    column->addStretch(1);
    column->addWidget(new UserAvatar(16, this));
    column->addWidget(
        new ThemedLabel(DemoUser::name() + QLatin1Char(','), TextStyleRole::titleSmall, this));
    column->addWidget(new ThemedLabel(DemoUser::jobTitle(), TextStyleRole::bodySmall, this));
    column->addStretch(1);
    row->addLayout(column, 1);
    m_settings->setObjectName(QStringLiteral("quickSettingsButton"));
    m_settings->setToolTip(QStringLiteral("Theme settings"));
    m_settings->setAccessibleName(m_settings->toolTip());
    m_settings->setIcon(
        MaterialIcon::icon(QStringLiteral("settings"), MaterialIcon::Variant::outlined));
    m_settings->setIconSize(QSize(24, 24));
    Material::setIconButtonKind(m_settings, Material::IconButtonKind::outlined);
    connect(m_settings, &QToolButton::clicked, this, &MenuUserBlock::quickSettingsRequested);
    row->addWidget(m_settings, 0, Qt::AlignVCenter);
    // Any theme change repaints; pattern() redraws only if the primary colour (or size, ratio or
    // direction) moved.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

const QPixmap &MenuUserBlock::pattern()
{
    // Drawn once per size, colour and direction: the rings cost more than the rest of the menu,
    // and most theme changes (surface blends, modes of other colours) leave the primary alone.
    const QColor primary = Theme::current().colorScheme.primary().toQColor();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal dpr = devicePixelRatioF();
    // Device pixels: a 300x130 block at ratio 2 gives a 600x260 pixmap, and setDevicePixelRatio
    // lets the painter keep working in logical units.
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (m_pattern.size() == pixels && m_pattern.devicePixelRatio() == dpr
        && m_patternColor == primary && m_patternRtl == rtl)
        return m_pattern;
    m_patternColor = primary;
    m_patternRtl = rtl;
    m_pattern = QPixmap(pixels);
    m_pattern.setDevicePixelRatio(dpr);
    // Starts transparent so that, after the faint tint, the surface beneath still shows through.
    m_pattern.fill(Qt::transparent);
    // A light pattern of rings in the primary colour over the menu's surface.
    QPainter painter(&m_pattern);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = primary;
    tint.setAlphaF(0.06);
    painter.fillRect(rect(), tint);
    QColor ring = primary;
    ring.setAlphaF(0.10);
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The rings' centre sits 20 in from the end edge and 10 below the top, mirrored for right to
    // left.
    const QPointF origin(rtl ? 20 : width() - 20, 10);
    // Radii 24, 42, … 204: eleven rings, most reaching past the block and clipped.
    for (int r = 24; r < 220; r += 18)
        painter.drawEllipse(origin, r, r);
    return m_pattern;
}

void MenuUserBlock::paintEvent(QPaintEvent *)
{
    // A zero size would leave pattern() nothing to draw into.
    if (width() <= 0 || height() <= 0)
        return;
    QPainter(this).drawPixmap(QPointF(0, 0), pattern());
}
