/*
 * Tracks whether the desktop prefers a dark colour scheme and emits changed only when that answer
 * flips. refresh tries the desktop portal over D-Bus, then the Windows registry, then the platform
 * palette's lightness read at construction, and records which source won. Live updates come from
 * the portal's SettingChanged signal and, on Windows, from application theme-change events that
 * rerun refresh.
 */
#include "ui/style/system_color_scheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#ifdef QUILLARY_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#endif

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {
#ifdef QUILLARY_HAVE_DBUS
const char *const kPortalService = "org.freedesktop.portal.Desktop";
const char *const kPortalPath = "/org/freedesktop/portal/desktop";
const char *const kPortalInterface = "org.freedesktop.portal.Settings";
const char *const kAppearance = "org.freedesktop.appearance";
const char *const kColorScheme = "color-scheme";

// The portal's values: 0 no preference, 1 prefers dark, 2 prefers light.
bool portalValueIsKnown(uint value)
{
    // Only 1 and 2 count; 0 or any other value sends the caller to a fallback source.
    return value == 1 || value == 2;
}

uint portalValue(QVariant v)
{
    // Read() wraps the value in one more variant than the SettingChanged signal does.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    // A value that cannot convert to an unsigned number becomes 0, which counts as unknown.
    return v.toUInt();
}
#endif
} // namespace

SystemColorScheme &SystemColorScheme::instance()
{
    // Built on the first call and not deleted here; construction settles the preference once
    // before the reference is returned.
    static SystemColorScheme *scheme = new SystemColorScheme();
    return *scheme;
}

// A palette window lightness below 128 of 255 is taken as dark: 30 counts as dark and 240 as
// light.
SystemColorScheme::SystemColorScheme()
{
    // Before the first theme install the application palette is still the platform's.
    m_paletteDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
#ifdef QUILLARY_HAVE_DBUS
    // Subscribes to portal changes only when a session bus is connected; without one, refresh
    // still falls through to the other sources.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                    QLatin1String(kPortalInterface), QStringLiteral("SettingChanged"), this,
                    SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    }
#endif
#ifdef Q_OS_WIN
    // Qt reports a changed Windows colour setting as a theme change.
    if (qApp)
        qApp->installEventFilter(this);
#endif
    refresh();
}

void SystemColorScheme::refresh()
{
    // Each reader writes dark only when it succeeds, so the palette guess survives when both fail.
    bool dark = m_paletteDark;
    if (readPortal(&dark))
        m_source = Source::Portal;
    else if (readRegistry(&dark))
        m_source = Source::Registry;
    else
        m_source = Source::Palette;
    setPrefersDark(dark);
}

void SystemColorScheme::setPrefersDark(bool dark)
{
    // An unchanged value emits nothing, so a refresh that confirms the current preference stays
    // silent.
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed(dark);
}

bool SystemColorScheme::readPortal(bool *dark) const
{
#ifdef QUILLARY_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The registration check lets a desktop without the portal fail at once instead of waiting on
    // the call.
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(QLatin1String(kPortalService)))
        return false;
    QDBusMessage call
        = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                         QLatin1String(kPortalInterface), QStringLiteral("Read"));
    call << QLatin1String(kAppearance) << QLatin1String(kColorScheme);
    // Blocks the calling thread for up to 300 ms while waiting for the reply.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 300);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const uint value = portalValue(reply.arguments().constFirst());
    if (!portalValueIsKnown(value))
        return false;
    *dark = value == 1;
    return true;
#else
    Q_UNUSED(dark)
    return false;
#endif
}

bool SystemColorScheme::readRegistry(bool *dark) const
{
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\"
                       "Personalize"),
        QSettings::NativeFormat);
    const QVariant value = personalize.value(QStringLiteral("AppsUseLightTheme"));
    // An absent AppsUseLightTheme value gives no answer; a value of 0 means apps use the dark
    // theme.
    if (!value.isValid())
        return false;
    *dark = value.toInt() == 0;
    return true;
#else
    Q_UNUSED(dark)
    return false;
#endif
}

#ifdef QUILLARY_HAVE_DBUS
void SystemColorScheme::portalSettingChanged(const QString &group, const QString &key,
                                             const QDBusVariant &value)
{
    // Every other portal setting is ignored.
    if (group != QLatin1String(kAppearance) || key != QLatin1String(kColorScheme))
        return;
    const uint v = portalValue(value.variant());
    // An unknown value switches back to the palette guess from construction instead of keeping the
    // last portal answer.
    m_source = portalValueIsKnown(v) ? Source::Portal : Source::Palette;
    setPrefersDark(portalValueIsKnown(v) ? v == 1 : m_paletteDark);
}
#endif

bool SystemColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    // Only theme changes on the application object rerun refresh. The base filter returns false,
    // so the event still goes on to normal handling.
    if (watched == qApp && event->type() == QEvent::ThemeChange)
        refresh();
    return QObject::eventFilter(watched, event);
}
