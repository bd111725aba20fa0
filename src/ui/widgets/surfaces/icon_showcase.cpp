/*
 * Paints one row of nine named Material icons straight onto the widget, in the theme's icon size
 * and colour and spaced 16 apart, with no child widgets. The same list of names, joined by commas,
 * goes into the widget's accessible name.
 */
#include "ui/widgets/surfaces/icon_showcase.h"

#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr qreal kSpacing = 16;
}

IconShowcase::IconShowcase(QWidget *parent)
    : QWidget(parent)
{
    AccessibleState::setRole(this, QAccessible::Graphic);
    CatalogueName::setName(this, QStringLiteral("a11y.surfaces.icons"),
                           {iconNames().join(QStringLiteral(", "))});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QStringList IconShowcase::iconNames()
{
    return {QStringLiteral("add"),      QStringLiteral("home"),   QStringLiteral("favorite"),
            QStringLiteral("settings"), QStringLiteral("search"), QStringLiteral("info"),
            QStringLiteral("delete"),   QStringLiteral("share"),  QStringLiteral("star")};
}

QSize IconShowcase::sizeHint() const
{
    const qreal s = Theme::current().iconTheme.size;
    const qsizetype n = iconNames().size();
    // Nine icons of size 24 give a hint of 9 × 24 + 8 × 16 = 344 wide by 24 high.
    return QSize(qCeil(n * s + (n - 1) * kSpacing), qCeil(s));
}

void IconShowcase::paintEvent(QPaintEvent *)
{
    const quillary::IconThemeData &t = Theme::current().iconTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    qreal x = 0;
    for (const QString &name : iconNames()) {
        // In a right-to-left layout x is measured from the right edge, so the first icon lands at
        // the right end of the row.
        const QRectF r(rtl ? width() - x - t.size : x, 0, t.size, t.size);
        MaterialIcon::paint(painter, r, name, t.color);
        x += t.size + kSpacing;
    }
}
