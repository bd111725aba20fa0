#pragma once

#include <QString>

// The demonstration user shown in the menu's user block and the profile menu.
namespace DemoUser {
inline QString name()
{
    return QStringLiteral("Maya Lindqvist");
}
inline QString shortName()
{
    return QStringLiteral("Maya");
}
inline QString jobTitle()
{
    return QStringLiteral("Software Engineer");
}
} // namespace DemoUser
