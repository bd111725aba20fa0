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
    setFixedHeight(kBlockHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(25, 25, 25, 25);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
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
    connect(Theme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

void MenuUserBlock::paintEvent(QPaintEvent *)
{
    // A light pattern of rings in the primary colour over the menu's surface.
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = theme.colorScheme.primary().toQColor();
    tint.setAlphaF(0.06);
    painter.fillRect(rect(), tint);
    QColor ring = theme.colorScheme.primary().toQColor();
    ring.setAlphaF(0.10);
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(Qt::NoBrush);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QPointF origin(rtl ? 20 : width() - 20, 10);
    for (int r = 24; r < 220; r += 18)
        painter.drawEllipse(origin, r, r);
}
