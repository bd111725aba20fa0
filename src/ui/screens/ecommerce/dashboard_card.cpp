/*
 * Builds the shared shell of the eCommerce cards. It takes the title as both title and object
 * name, applies the gutter margins, puts a "more" icon button in the trailing slot, and installs a
 * body column padded by `padding` on every side with 12-pixel spacing, which subclasses fill.
 */
#include "ui/screens/ecommerce/dashboard_card.h"

#include "ui/style/paint_util.h"
#include "ui/widgets/navigation/bar_icon_button.h"

#include <QVBoxLayout>

DashboardCard::DashboardCard(const QString &title, int padding, QWidget *parent)
    : HeaderCard(parent)
{
    setObjectName(title);
    setMargin(kGutters);
    setTitle(title);
    m_more = new BarIconButton(
        QStringLiteral("more_vert"), QStringLiteral("More"), [](const quillary::ThemeData &theme) {
            return PaintUtil::scheme(theme, quillary::SchemeColor::onSurfaceVariant);
        });
    setTrailing(m_more);
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(padding, padding, padding, padding);
    m_body->setSpacing(12);
    setChild(body);
}
