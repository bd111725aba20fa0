/*
 * Keeps one pending row name in a single shared instance; a newer request replaces it, and take()
 * empties it.
 */
#include "ui/settings/screen/setting_reveal.h"

SettingReveal &SettingReveal::instance()
{
    static SettingReveal reveal;
    return reveal;
}

void SettingReveal::request(const QString &rowName)
{
    m_pending = rowName;
    emit requested();
}

QString SettingReveal::take()
{
    QString name;
    name.swap(m_pending);
    return name;
}
