#pragma once

#include <QString>

// The platform's application-support directory for Quillary (created when missing).
// Throws std::runtime_error when the platform has none.
QString getAppDataDir();

// Points getAppDataDir() at another directory (the snapshot tool and tests).
void overrideAppDataDir(const QString &dir);
