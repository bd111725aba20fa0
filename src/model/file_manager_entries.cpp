/*
 * Supplies the file manager's demonstration data: a folder grid whose entries all share one icon
 * name, and a recent-files table. The table reuses some owner addresses and builds avatar file
 * names from numbers. Both functions build and return a new list on each call.
 */
#include "model/file_manager_entries.h"

namespace {
// This QString is built during static initialisation and copied into every folder entry, so
// folderEntries needs it to exist before the first call.
const QString kFolderIcon = QStringLiteral("folder");
} // namespace

QList<FolderEntry> folderEntries()
{
    // Sizes are kept as display text, so the mix of "2.3 GB" and "512MB" spacing reaches the
    // screen unchanged.
    return {
        {QStringLiteral("Dashboard Starter Pack"), QStringLiteral("2.3 GB"), kFolderIcon},
        {QStringLiteral("Material Design"), QStringLiteral("105.3MB"), kFolderIcon},
        {QStringLiteral("Admin UI Kit"), QStringLiteral("512MB"), kFolderIcon},
        {QStringLiteral("Landing Page Pack"), QStringLiteral("880MB"), kFolderIcon},
        {QStringLiteral("Storefront Template"), QStringLiteral("1.1 GB"), kFolderIcon},
        {QStringLiteral("Portfolio Template"), QStringLiteral("780MB"), kFolderIcon},
        {QStringLiteral("Booking Template"), QStringLiteral("940MB"), kFolderIcon},
        {QStringLiteral("Mobile UI Kit"), QStringLiteral("1.6 GB"), kFolderIcon},
    };
}

QList<FileEntry> fileEntries()
{
    // These two owners appear on more than one row, so their addresses are bound once and copied
    // into each of those rows.
    const QString nora = QStringLiteral("nora.lind@example.com");
    const QString omar = QStringLiteral("omar.haddad@example.com");
    // Turns avatar numbers into file names in the given order, keeping any repeats. For example,
    // {4, 5} gives avatar-4.jpg and avatar-5.jpg.
    const auto avatars = [](std::initializer_list<int> numbers) {
        QStringList names;
        for (int n : numbers)
            names << QStringLiteral("avatar-%1.jpg").arg(n);
        return names;
    };
    // Each brace follows FileEntry's field order: name, size, type, modified date, owner,
    // shared-with avatars, icon. The dates are plain text, not QDate values.
    return {
        {QStringLiteral("Project Overview Video"), QStringLiteral("120MB"), QStringLiteral("MP4"),
         QStringLiteral("April 2, 2025"), nora, avatars({1, 2, 3}), QStringLiteral("videocam")},
        {QStringLiteral("Team Meeting Video"), QStringLiteral("200MB"), QStringLiteral("MP4"),
         QStringLiteral("April 15, 2025"), omar, avatars({4, 5}), QStringLiteral("videocam")},
        {QStringLiteral("Marketing Strategy Design"), QStringLiteral("150MB"),
         QStringLiteral("Figma"), QStringLiteral("April 20, 2025"),
         QStringLiteral("lena.park@example.com"), avatars({6, 7, 8, 9}),
         QStringLiteral("design_services")},
        {QStringLiteral("Client Proposal PDF"), QStringLiteral("45MB"), QStringLiteral("PDF"),
         QStringLiteral("May 5, 2025"), QStringLiteral("ravi.menon@example.com"),
         avatars({1, 5, 9}), QStringLiteral("picture_as_pdf")},
        {QStringLiteral("Database Schema"), QStringLiteral("30MB"), QStringLiteral("MySQL"),
         QStringLiteral("April 1, 2025"), QStringLiteral("ines.costa@example.com"), avatars({2, 3}),
         QStringLiteral("storage")},
        {QStringLiteral("Website Script"), QStringLiteral("15MB"), QStringLiteral("JS"),
         QStringLiteral("April 2, 2025"), nora, avatars({4, 6, 8}), QStringLiteral("code")},
        {QStringLiteral("Dependency Package"), QStringLiteral("5MB"), QStringLiteral("DEP"),
         QStringLiteral("April 15, 2025"), omar, avatars({1, 3, 5, 7}),
         QStringLiteral("extension")},
        {QStringLiteral("Internet Portal"), QStringLiteral("27MB"), QStringLiteral("Folder"),
         QStringLiteral("March 10, 2025"), QStringLiteral("sam.okafor@example.com"),
         avatars({2, 4, 6, 8, 9}), QStringLiteral("folder")},
    };
}
