#pragma once

#include <QDateTime>
#include <QString>

// Keeps a settings box file that cannot be read: renames it to a timestamped name next to it,
// e.g. "corvello_dashboard.vessa" -> "corvello_dashboard.vessa.20261215-093000.damaged".
// Returns the new path, or an empty string (and `error`) when the file could not be moved.
QString moveDamagedFileAside(const QString &path, const QDateTime &now, QString *error);

// Creates the directory in which the settings live for this session only, when the usual one is
// unusable: a new folder under the temporary directory, private to the user. Returns its path,
// or an empty string when none could be made.
QString createSessionOnlySettingsDir();

// The directory made by the last createSessionOnlySettingsDir(), or an empty string.
QString sessionOnlySettingsDir();
