/*
 * Builds the quick settings sheet's content: a close handle over a scrolling column of rows, all
 * tied to the ThemeController through one SettingBinder. Rows write straight to the controller on
 * input, and the callbacks given to the binder's bind() pull the values back from the controller
 * when the binder refreshes, so a row follows the controller whichever side made the change. The
 * refresh at the end of the constructor runs after every row is bound, so each row starts filled.
 * Rows that the settings screen also has get an open-in-settings button that routes to that
 * screen, asks SettingReveal for the row and then closes the sheet.
 */
#include "ui/shell/quick_settings/bottom_sheet_settings.h"

#include "core/app_router.h"
#include "core/app_routes.h"
#include "core/localization.h"
#include "core/service_locator.h"
#include "ui/settings/controls/input_colors_popup_menu.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/tile_text.h"
#include "ui/settings/screen/dark_app_bar_style_popup_menu.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_reveal.h"
#include "ui/settings/screen/setting_rows.h"
#include "ui/settings/screen/setting_rules.h"
#include "ui/settings/screen/slider_drag_steps.h"
#include "ui/settings/screen/theme_tools_bar.h"
#include "ui/shell/quick_settings/theme_mode_switch.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/value_indicator.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/surfaces/sheet_drag_handle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

using namespace SettingRows;
using quillary::SchemeColor;
using quillary::TextStyleRole;
using quillary::ThemeData;
using quillary::ThemeMode;
using C = ThemeController;

namespace {

// Gives the word used in the subtitle "Theme <mode>". The system case leaves the switch, so it and
// any value the switch does not list all read as "system".
QString modeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::system:
        break;
    }
    return QStringLiteral("system");
}

// Used as the colour function of the row titles given to TileText.
QColor onSurface(const ThemeData &theme)
{
    return PaintUtil::scheme(theme, SchemeColor::onSurface);
}

} // namespace

BottomSheetSettings::BottomSheetSettings(ThemeController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_binder(new SettingBinder(controller, this))
{
    // The height stays at kHeight (400) whatever the rows need; the scroll area below takes up any
    // extra rows.
    setFixedHeight(kHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // With the close look and made interactive, a tap on the handle emits clicked, which is passed
    // on as closeRequested for the owner to close the sheet.
    auto *handle = new SheetDragHandle(SheetDragHandle::Look::close, this);
    handle->setInteractive(true);
    connect(handle, &SheetDragHandle::clicked, this, &BottomSheetSettings::closeRequested);
    column->addWidget(handle);

    // The list scrolls on its own, apart from the page behind the sheet.
    m_list = new QScrollArea(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    // With widgetResizable on and no horizontal bar, the rows are always given the viewport's
    // width and only scroll vertically.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget(m_list);
    // Together with the same setting on the rows widget further down, the list paints no
    // background of its own.
    m_list->viewport()->setAutoFillBackground(false);
    auto *list = new QVBoxLayout(rows);
    list->setContentsMargins(0, 0, 0, 8);
    list->setSpacing(0);

    list->addWidget(titleRow(*m_binder, title(), {}));
    auto *tools = new ThemeToolsBar(controller, false, rows);
    tools->setContentsMargins(16, 4, 16, 8);
    list->addWidget(tools);
    list->addWidget(divider());
    list->addWidget(new InputColorsPopupMenu(controller, rows));
    // The last argument is the rule for when the row can be changed; with `always`, this row and
    // the next can be changed in every state.
    list->addWidget(toggle(*m_binder, QStringLiteral("Use Material 3"), {}, get(&C::useMaterial3),
                           set(controller, &C::setUseMaterial3), always));
    auto *subThemes = toggle(*m_binder, QStringLiteral("Use component themes"), {},
                             get(&C::useSubThemes), set(controller, &C::setUseSubThemes), always);
    subThemes->setSubtitle(QStringLiteral("Turn on the theming engine's opinionated component "
                                          "themes"));
    list->addWidget(subThemes);
    list->addWidget(themeModeListTile());

    // Swap primary and secondary: shown on only while the engine is in use, and only then
    // changeable.
    m_swap = toggle(
        *m_binder, QString(),
        QStringLiteral("Swap primary and secondary, and their container colors. The above legacy "
                       "M3 mode secondary and tertiary swap is done first, if it is enabled.\n"),
        [](const SettingRules &r) {
            // Reads as on only while the engine is in use and the swap flag of the look in effect
            // is set. For example, in the dark look with the engine on, it shows
            // swapPrimaryAndSecondaryDarkColors().
            return r.c.useFlexColorScheme()
                && (r.dark() ? r.c.swapPrimaryAndSecondaryDarkColors()
                             : r.c.swapPrimaryAndSecondaryLightColors());
        },
        set(controller, &C::setSwapPrimaryAndSecondaryLightColors,
            &C::setSwapPrimaryAndSecondaryDarkColors),
        [](const SettingRules &r) { return r.c.useFlexColorScheme(); });
    // On each refresh, the title is updated to name the look in effect, so it always says which of
    // the two swap flags the toggle changes.
    m_binder->bind([this] {
        m_swap->setTitle(SettingRules::current(m_controller).dark()
                             ? QStringLiteral("Swap dark primary and secondary")
                             : QStringLiteral("Swap light primary and secondary"));
    });
    list->addWidget(m_swap);
    list->addWidget(divider());
    const QString appBarStyle = QStringLiteral("AppBar style");
    auto *appBarHeading = titleRow(*m_binder, appBarStyle, {});
    // In a holder of its own: the row would name a bare trailing button by its title.
    auto *holder = new QWidget();
    auto *holderRow = new QHBoxLayout(holder);
    holderRow->setContentsMargins(0, 0, 0, 0);
    // The row name "appBarStyle" is both the settings row to reveal and the suffix of the button's
    // object name, which openInSettingsButton() looks up.
    holderRow->addWidget(openInSettings(appBarStyle, QStringLiteral("appBarStyle")));
    appBarHeading->setTrailing(holder);
    list->addWidget(appBarHeading);
    list->addWidget(new DarkAppBarStylePopupMenu(*m_binder, rows));
    list->addWidget(appBarElevationSlider());
    // The stretch keeps the rows at the top when they are shorter than the viewport.
    list->addStretch(1);
    // This is called only after every row is in the layout; a layout added after setWidget would
    // leave the content unseen.
    m_list->setWidget(rows);
    rows->setAutoFillBackground(false); // the sheet's surface shows through the list
    column->addWidget(m_list, 1);
    // Fills every bound row from the controller's current values before the sheet is shown.
    m_binder->refresh();
    // Each drag of the sheet's sliders is one undo step, as on the settings screen.
    SliderDragSteps::attach(this, controller.history());
}

// Used both as the heading row and as the modal sheet's accessible name.
QString BottomSheetSettings::title()
{
    return QStringLiteral("BottomSheet Settings Example");
}

QAbstractButton *BottomSheetSettings::openInSettingsButton(const QString &rowName) const
{
    // Searches all descendants for the object name "openInSettings:<rowName>"; for a row name that
    // no button has, it returns null.
    return findChild<QAbstractButton *>(QStringLiteral("openInSettings:") + rowName);
}

QAbstractButton *BottomSheetSettings::openInSettings(const QString &title, const QString &rowName)
{
    // The button shows the icon "open_in_new", has no text and is tinted onSurfaceVariant for each
    // theme.
    auto *button
        = new BarIconButton(QStringLiteral("open_in_new"), QString(), [](const ThemeData &t) {
              return PaintUtil::scheme(t, SchemeColor::onSurfaceVariant);
          });
    button->setObjectName(QStringLiteral("openInSettings:") + rowName);
    // The lambda captures the button and the title by value. It runs once now, and again on every
    // locale change, so the tooltip and the accessible name always use the interface language.
    auto name = [button, title] {
        const QString text = trKey("themeTools.openInSettingsFor", {title});
        button->setAccessibleName(text);
        button->setToolTip(text);
    };
    name();
    // The button is the context of this connection, so the connection ends when the button is
    // destroyed.
    connect(&Localization::instance(), &Localization::localeChanged, button, name);
    connect(button, &QAbstractButton::clicked, this, [this, rowName] {
        // Navigate first: a settings screen shown by the navigation takes the request when the
        // request comes, one shown later takes it when it appears.
        serviceLocator.get<AppRouter>().popAndPush(SettingRoute());
        SettingReveal::instance().request(rowName);
        // The sheet is closed only after the route and the reveal request are made.
        emit closeRequested();
    });
    return button;
}

QWidget *BottomSheetSettings::themeModeListTile()
{
    auto *tile = new ListTile(this);
    tile->setTitle(new TileText(QStringLiteral("Theme mode"), TextStyleRole::bodyLarge, onSurface));
    auto *subtitle = new TileText(QString(), TextStyleRole::bodyMedium, [](const ThemeData &t) {
        return PaintUtil::scheme(t, SchemeColor::onSurfaceVariant);
    });
    tile->setSubtitle(subtitle);
    tile->setContentPadding(quillary::EdgePadding {12, 0, 12, 0});
    // The switch has no parent here; setTrailing below places it in the tile.
    m_modeSwitch = new ThemeModeSwitch();
    tile->setTrailing(m_modeSwitch);
    // A press on the switch writes the chosen mode, which can be "system", straight to the
    // controller.
    m_modeSwitch->setOnChanged([this](ThemeMode mode) { m_controller.setThemeMode(mode); });
    // A tap on the row goes to the opposite of the look in effect, never to "system".
    tile->setOnTap([this] {
        // For example, in system mode while the dark look is in effect, a tap sets the mode to
        // light.
        m_controller.setThemeMode(SettingRules::current(m_controller).dark() ? ThemeMode::light
                                                                             : ThemeMode::dark);
    });
    // setThemeMode() on the switch blocks its signals, so this update never reaches the onChanged
    // callback and never writes back to the controller.
    m_binder->bind([this, subtitle] {
        subtitle->setTextIfChanged(QStringLiteral("Theme ") + modeName(m_controller.themeMode()));
        m_modeSwitch->setThemeMode(m_controller.themeMode());
    });
    // Kept so that themeModeRow() can return the tile.
    m_modeRow = tile;
    return tile;
}

QWidget *BottomSheetSettings::appBarElevationSlider()
{
    auto *tile = new ListTile(this);
    tile->setTitle(
        new TileText(QStringLiteral("AppBar elevation"), TextStyleRole::bodyLarge, onSurface));
    // 0 to 10 in 20 steps of 0.5, held as halves.
    m_elevation = new QSlider(Qt::Horizontal);
    // The slider holds half steps: 0 to 20 covers elevations 0.0 to 10.0, and a page step of 2 is
    // one whole unit.
    m_elevation->setRange(0, 20);
    m_elevation->setPageStep(2);
    // Stepped, so it shows its value with one decimal in the bubble while dragged.
    m_elevation->setTickPosition(QSlider::TicksBelow);
    m_elevation->setTickInterval(1);
    ValueIndicator::setFormatter(m_elevation,
                                 [](int halves) { return QString::number(halves / 2.0, 'f', 1); });
    m_elevation->setAccessibleName(QStringLiteral("AppBar elevation"));
    tile->setSubtitle(m_elevation);

    auto *box = new QWidget();
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(0, 0, 12, 0);
    boxColumn->setSpacing(0);
    auto *heading = new ThemedLabel(QStringLiteral("Elevation"), TextStyleRole::bodySmall, box);
    m_elevationValue = new ThemedLabel(QString(), TextStyleRole::bodySmall, box);
    QFont bold = m_elevationValue->font();
    bold.setBold(true);
    m_elevationValue->setFont(bold);
    for (QLabel *label : {static_cast<QLabel *>(heading), m_elevationValue}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxColumn->addWidget(label);
    }
    // Keeps space for the heading and the value so that they stay right-aligned next to the
    // button.
    box->setMinimumWidth(60);
    auto *trailing = new QWidget();
    auto *trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->setSpacing(0);
    trailingRow->addWidget(box);
    trailingRow->addWidget(
        openInSettings(QStringLiteral("AppBar elevation"), QStringLiteral("appBarElevation")));
    tile->setTrailing(trailing);

    // Reads the elevation of the look in effect; an unset elevation shows as 0.0.
    auto current = [this] {
        const std::optional<double> e = SettingRules::current(m_controller).dark()
            ? m_controller.appBarElevationDark()
            : m_controller.appBarElevationLight();
        return e.value_or(0.0);
    };
    // A user move converts halves to an elevation, for example 7 to 3.5, and writes it to the dark
    // or light setting, whichever look is in effect.
    connect(m_elevation, &QSlider::valueChanged, this, [this](int halves) {
        const double value = halves / 2.0;
        m_elevationValue->setText(QString::number(value, 'f', 1));
        if (SettingRules::current(m_controller).dark())
            m_controller.setAppBarElevationDark(value);
        else
            m_controller.setAppBarElevationLight(value);
    });
    m_binder->bind([this, current] {
        const double value = current();
        // The blocker stops the valueChanged handler above from writing the shown value back;
        // without it, an unset elevation would be stored as 0.0.
        const QSignalBlocker quiet(m_elevation);
        // The slider snaps to the nearest half while the label shows the stored value. For
        // example, 3.3 gives qRound(6.6) = 7, so the slider sits at 3.5 and the label reads "3.3".
        m_elevation->setValue(qRound(value * 2));
        m_elevationValue->setText(QString::number(value, 'f', 1));
    });
    return tile;
}
