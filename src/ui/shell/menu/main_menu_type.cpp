/*
 * Maps MainMenuType values to and from their spelt names, using one list built from the same
 * X-macro as the enum, so index i names value i.
 */
#include "ui/shell/menu/main_menu_type.h"

#include <QHash>

namespace {

#define QUILLARY_MAIN_MENU_NAME(name) QStringLiteral(#name),
const QStringList &names()
{
    // Built on first use only; the function-local static makes C++ run this initialisation a
    // single time.
    static const QStringList list = [] {
        QStringList spelt {QUILLARY_MAIN_MENU_TYPES(QUILLARY_MAIN_MENU_NAME)};
        for (QString &name : spelt) {
            if (name.endsWith(QLatin1Char('_'))) // register_: a keyword in code, not in its name
                name.chop(1);
        }
        return spelt;
    }();
    return list;
}
#undef QUILLARY_MAIN_MENU_NAME

} // namespace

const QList<MainMenuType> &allMainMenuTypes()
{
    static const QList<MainMenuType> all = [] {
        QList<MainMenuType> list;
        for (int i = 0; i < mainMenuTypeCount; ++i)
            list << MainMenuType(i);
        return list;
    }();
    return all;
}

QString mainMenuTypeName(MainMenuType type)
{
    // value() yields an empty string for an index outside the list.
    return names().value(int(type));
}

std::optional<MainMenuType> mainMenuTypeFromName(const QString &name)
{
    // Exact, case-sensitive match; because the names are chopped, "register" finds register_ while
    // "register_" finds nothing.
    static const QHash<QString, MainMenuType> byName = [] {
        QHash<QString, MainMenuType> map;
        for (MainMenuType type : allMainMenuTypes())
            map.insert(mainMenuTypeName(type), type);
        return map;
    }();
    const auto it = byName.constFind(name);
    if (it == byName.cend())
        return std::nullopt;
    return *it;
}
