#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Licences of what the application carries, produced only when the licence view asks.
struct LicenseEntry
{
    QStringList packages;
    QString text;
};

class LicenseRegistry
{
public:
    using Collector = std::function<QList<LicenseEntry>()>;

    static void addLicense(Collector collector);
    static QList<LicenseEntry> collect();
    static void clear();
};
