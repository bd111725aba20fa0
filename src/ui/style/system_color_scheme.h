#pragma once

#include <QObject>

#ifdef QUILLARY_HAVE_DBUS
#include <QDBusVariant>
#endif

// The platform's light/dark preference, followed while the program runs: on Linux the desktop
// portal's "color-scheme" setting, on Windows the AppsUseLightTheme registry value, elsewhere
// (or when neither answers) the lightness of the platform palette read before the theme's own
// palette is installed.
class SystemColorScheme : public QObject
{
    Q_OBJECT

public:
    enum class Source { Portal, Registry, Palette };

    static SystemColorScheme &instance();

    bool prefersDark() const { return m_dark; }
    Source source() const { return m_source; }

    // Sets the preference as if the platform had reported it (tests, previews).
    void setPrefersDark(bool dark);

signals:
    void changed(bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
#ifdef QUILLARY_HAVE_DBUS
    void portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
#endif

private:
    SystemColorScheme();
    void refresh();
    bool readPortal(bool *dark) const;
    bool readRegistry(bool *dark) const;

    bool m_dark = false;
    bool m_paletteDark = false;
    Source m_source = Source::Palette;
};
