/*
 * Builds the navigation samples' destination lists from brace-initialised entries, each holding
 * two icon names, a label and a badge, where an empty QString means no badge.
 */
#include "ui/widgets/navigation/sample_destinations.h"

QList<NavigationDestination> SampleDestinations::three(const QString &chatBadge)
{
    return {
        {QStringLiteral("chat_bubble_outline"), QStringLiteral("chat_bubble"),
         QStringLiteral("Chat"), chatBadge},
        {QStringLiteral("check_box_outline_blank"), QStringLiteral("check_box"),
         QStringLiteral("Tasks"), QString()},
        {QStringLiteral("folder_open"), QStringLiteral("folder"), QStringLiteral("Folder"),
         QString()},
    };
}

QList<NavigationDestination> SampleDestinations::four(const QString &chatBadge)
{
    // Starting from three() keeps the first three entries and the Chat badge identical in both
    // lists; Logout uses one icon name for both states.
    QList<NavigationDestination> list = three(chatBadge);
    list.append(
        {QStringLiteral("logout"), QStringLiteral("logout"), QStringLiteral("Logout"), QString()});
    return list;
}
