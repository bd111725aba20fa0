#pragma once

#include <QObject>
#include <QString>

// A request, from outside the settings screen, to show one of its rows: the row's object name
// waits here until a settings screen is shown and takes it. Object names of rows that can be
// asked for are the setting's key without its Light/Dark suffix (e.g. "appBarElevation").
class SettingReveal : public QObject
{
    Q_OBJECT

public:
    static SettingReveal &instance();

    // Asks the settings screen to scroll to the row named `rowName` and mark it.
    void request(const QString &rowName);
    // The waiting row name (empty: none); taking it clears it.
    QString take();

signals:
    // A request was made; a settings screen already on view takes it at once.
    void requested();

private:
    SettingReveal() = default;
    QString m_pending;
};
