/*
 * A top-bar button that paints the current language's flag and upper-cased code inside a
 * stadium-shaped state layer, and on click pops up a freshly built menu of the supported
 * languages. Choosing an entry sets the application locale, calls the theme controller when one is
 * registered and emits languageChosen. The resulting locale change renames the button for
 * accessibility, recomputes its size and repaints it, while theme changes only repaint.
 */
#include "ui/shell/language_menu_button.h"

#include "core/localization.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "ui/shell/flag_icon.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOption>

using namespace quillary;

namespace {
constexpr QSize kFlagSize(24, 18);
constexpr int kGap = 5;
constexpr int kPadding = 8;
} // namespace

QList<LanguageMenuButton::Language> LanguageMenuButton::languages()
{
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("ar"), QStringLiteral("Arabic")},
            {QStringLiteral("zh"), QStringLiteral("Chinese")},
            {QStringLiteral("hi"), QStringLiteral("Hindi")},
            {QStringLiteral("es"), QStringLiteral("Spanish")},
            {QStringLiteral("bn"), QStringLiteral("Bengali")}};
}

LanguageMenuButton::LanguageMenuButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("languageMenuButton"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    InkController::attach(this);
    connect(this, &QAbstractButton::clicked, this, &LanguageMenuButton::openMenu);
    // The code's text width feeds sizeHint, so updateGeometry lets the layout resize the button
    // when the language changes.
    connect(&Localization::instance(), &Localization::localeChanged, this, [this] {
        nameAfterLanguage();
        updateGeometry();
        update();
    });
    // A change of sizes relayouts every widget; colours need only a repaint.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
    nameAfterLanguage();
}

void LanguageMenuButton::nameAfterLanguage()
{
    // The accessible name combines the fixed key with a per-language key, for example
    // "a11y.languages.ar" while Arabic is active.
    CatalogueName::setNameWithKeys(this, QStringLiteral("a11y.shell.language"),
                                   {QStringLiteral("a11y.languages.") + currentCode()});
}

QString LanguageMenuButton::currentCode() const
{
    return Localization::instance().locale().language;
}

void LanguageMenuButton::chooseLanguage(const QString &code)
{
    // The locale is switched first, and the theme controller is called only when the service
    // locator holds one, so choosing still works without it.
    Localization::instance().setLocale(LocaleCode::fromName(code));
    if (serviceLocator.isRegistered<ThemeController>())
        serviceLocator.get<ThemeController>().setLanguage();
    emit languageChosen(code);
}

QMenu *LanguageMenuButton::buildMenu()
{
    // A new menu is built on every open so its flags are rendered at the button's current device
    // pixel ratio; it is parented to the button.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("languageMenu"));
    Material::setMenuKind(menu, Material::MenuKind::popup);
    const qreal dpr = devicePixelRatioF();
    for (const Language &language : languages()) {
        QAction *action = menu->addAction(QIcon(FlagIcon::pixmap(language.code, kFlagSize, dpr)),
                                          language.name);
        // The code is stored in the action's data and also captured by value in the lambda, so
        // triggering does not depend on the languages list outliving the call.
        action->setData(language.code);
        connect(action, &QAction::triggered, this,
                [this, code = language.code] { chooseLanguage(code); });
    }
    return menu;
}

void LanguageMenuButton::openMenu()
{
    QMenu *menu = buildMenu();
    // Every click builds a new menu, and deleting it on close keeps repeated opens from piling up
    // menus.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Under the button, shifted 20 toward the end and 20 down.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // In right-to-left layouts the menu's width is subtracted, so its right edge sits 20 inside
    // the button's right edge, mirroring the left-to-right offset.
    const QPoint corner = rtl ? rect().bottomRight() + QPoint(-20 - menu->sizeHint().width(), 20)
                              : rect().bottomLeft() + QPoint(20, 20);
    menu->popup(mapToGlobal(corner));
}

QSize LanguageMenuButton::sizeHint() const
{
    const QFontMetrics fm(PaintUtil::font(TextStyleRole::labelLarge));
    const int text = fm.horizontalAdvance(currentCode().toUpper());
    // For example, a code 20 wide gives 8 + 24 + 5 + 20 + 8 = 65 by 40.
    return QSize(kPadding + kFlagSize.width() + kGap + text + kPadding, 40);
}

void LanguageMenuButton::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor foreground = theme.appBarTheme.foregroundColor.toQColor();
    QStyleOption option;
    option.initFrom(this);
    const QPainterPath shape = Shape::stadium(QRectF(rect()).adjusted(0, 0, 0, 0));
    StateLayer::paint(painter, shape, foreground, InkController::levelsFor(this, &option));
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, QRectF(rect()).adjusted(2, 2, -2, -2), height() / 2.0 - 2, rect(),
                         theme.colorScheme.secondary());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The flag is centred vertically: at the hinted height of 40 it sits (40 - 18) / 2 = 11 from
    // the top.
    QRect flag(QPoint(kPadding, (height() - kFlagSize.height()) / 2), kFlagSize);
    if (rtl)
        flag.moveRight(width() - kPadding - 1);
    painter.drawPixmap(flag, FlagIcon::pixmap(currentCode(), kFlagSize, devicePixelRatioF()));
    painter.setFont(PaintUtil::font(TextStyleRole::labelLarge));
    painter.setPen(foreground);
    // In right-to-left layouts the text fills the space from the padding up to 5 before the flag
    // and is right-aligned against it.
    QRect text = rtl ? QRect(kPadding, 0, flag.left() - kGap - kPadding, height())
                     : QRect(flag.right() + 1 + kGap, 0, width() - flag.right() - kGap, height());
    painter.drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                     currentCode().toUpper());
}
