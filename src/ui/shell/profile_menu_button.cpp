/*
 * A top bar button showing, in a row mirrored for right to left, a thin bar, the user's short name
 * with a period, and the avatar. A click builds a new four-item menu 20 below the button. Only the
 * second item, data 2, acts: it opens the reset dialog, which restores the theme defaults when
 * confirmed. sizeHint and paintEvent add up the same widths, so a change to one needs the same
 * change in the other.
 */
#include "ui/shell/profile_menu_button.h"

#include "theme/theme_controller.h"
#include "ui/shell/demo_user.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/top_bar_icon_button.h"
#include "ui/shell/user_avatar.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOption>

using namespace quillary;

namespace {
constexpr int kAvatarRadius = 16;
constexpr int kGap = 5;
} // namespace

ProfileMenuButton::ProfileMenuButton(ThemeController &controller, QWidget *parent)
    : QAbstractButton(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("profileMenuButton"));
    CatalogueName::setName(this, QStringLiteral("a11y.shell.profile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    InkController::attach(this);
    connect(this, &QAbstractButton::clicked, this, &ProfileMenuButton::openMenu);
}

QString ProfileMenuButton::label() const
{
    // Used both to size and to paint the button, so the two widths agree.
    return DemoUser::shortName() + QLatin1Char('.');
}

QSize ProfileMenuButton::sizeHint() const
{
    const QFontMetrics fm(PaintUtil::font(TextStyleRole::labelLarge));
    // Margin 8, bar 2, gap, label, gap, avatar 32, margin 8; a label 40 wide gives 8 + 2 + 5 + 40
    // + 5 + 32 + 8 = 100.
    return QSize(8 + 2 + kGap + fm.horizontalAdvance(label()) + kGap + 2 * kAvatarRadius + 8, 40);
}

QMenu *ProfileMenuButton::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("profileMenu"));
    Material::setMenuKind(menu, Material::MenuKind::popup);
    const QStringList items {QStringLiteral("My Account"), QStringLiteral("Reset Settings"),
                             QStringLiteral("Notifications"), QStringLiteral("logout")};
    for (int i = 0; i < items.size(); ++i)
        menu->addAction(items.at(i))->setData(i + 1);
    connect(menu, &QMenu::triggered, this, [this](QAction *action) {
        // Every item but the second closes the menu without acting.
        if (action->data().toInt() == 2)
            resetSettings();
    });
    return menu;
}

void ProfileMenuButton::resetSettings()
{
    ThemeController *controller = &m_controller;
    // The dialog's callback holds the controller, not the button, and resets only on true.
    ShellDialogs::showResetDialog(this, [controller](bool reset) {
        if (reset)
            controller->resetAllToDefaults();
    });
}

void ProfileMenuButton::openMenu()
{
    QMenu *menu = buildMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // 20 below the bottom edge; right to left, the point moves left of the bottom right by the
    // menu's width.
    const QPoint corner = rtl ? rect().bottomRight() + QPoint(-menu->sizeHint().width(), 20)
                              : rect().bottomLeft() + QPoint(0, 20);
    menu->popup(mapToGlobal(corner));
}

void ProfileMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = TopBarIconButton::iconColor();
    QStyleOption option;
    option.initFrom(this);
    StateLayer::paint(painter, Shape::stadium(QRectF(rect())), color,
                      InkController::levelsFor(this, &option));
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, QRectF(rect()).adjusted(2, 2, -2, -2), height() / 2.0 - 2, rect(),
                         Theme::current().colorScheme.secondary());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QFont font = PaintUtil::font(TextStyleRole::labelLarge);
    const int textWidth = QFontMetrics(font).horizontalAdvance(label());
    // Laid out left to right, then mirrored.
    auto place = [&](double x, double w) {
        // Mirrors a box laid out from the left: width 100, the bar at x 8, width 2, lands at 90.
        return rtl ? width() - x - w : x;
    };
    double x = 8;
    // A 20-high bar centred in the 40 height: top at 10.
    painter.fillRect(QRectF(place(x, 2), (height() - 20) / 2.0, 2, 20), color);
    x += 2 + kGap;
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(place(x, textWidth), 0, textWidth, height()), Qt::AlignVCenter,
                     label());
    // The same order and gaps as sizeHint, so the avatar ends 8 before the far edge.
    x += textWidth + kGap;
    UserAvatar::paint(painter,
                      QRectF(place(x, 2 * kAvatarRadius), (height() - 2 * kAvatarRadius) / 2.0,
                             2 * kAvatarRadius, 2 * kAvatarRadius));
}
