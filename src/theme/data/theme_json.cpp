/*
 * Writes a ThemeData, or a light and dark pair of them, as JSON. toJsonValue() picks a JSON form
 * for each value type at compile time: scalars as they are, colours as hex strings, enumerations
 * by choice name, and colour schemes and text themes as objects keyed by role name. Any other type
 * goes through its visit() member, which ObjectWriter turns into an object field by field, so
 * nested component themes recurse through the same function.
 */
#include "theme/data/theme_json.h"

#include "theme/data/theme_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <type_traits>

namespace quillary {

namespace {

// Types whose visit() calls a callback with each field's name and value; the generic branch
// requires this.
template<class T>
concept Visitable = requires(const T &t)
{
    t.visit([](const char *, const auto &) {});
};

// Declared ahead because ObjectWriter calls it before its definition, which the recursion into
// nested themes needs.
template<class T> QJsonValue toJsonValue(const T &value);

struct ObjectWriter
{
    QJsonObject &object;
    template<class T> void operator()(const char *name, const T &value)
    {
        object.insert(QLatin1String(name), toJsonValue(value));
    }
};

QJsonObject textStyleToJson(const TextStyle &s)
{
    return {{QStringLiteral("fontFamily"), s.fontFamily},
            {QStringLiteral("fontSize"), s.fontSize},
            {QStringLiteral("fontWeight"), s.fontWeight},
            {QStringLiteral("letterSpacing"), s.letterSpacing},
            {QStringLiteral("height"), s.height},
            {QStringLiteral("color"), s.color.toHex()}};
}

// Code and topic themes store a colour list without names, so they become a plain array in stored
// order.
template<std::size_t N> QJsonArray colorsToJson(const std::array<ThemeColor, N> &colors)
{
    QJsonArray array;
    for (const ThemeColor &c : colors)
        array.append(c.toHex());
    return array;
}

template<class T> QJsonValue toJsonValue(const T &value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, ThemeColor>) {
        return value.toHex();
    } else if constexpr (std::is_same_v<T, std::optional<double>>) {
        // An absent value becomes JSON null instead of the field being left out.
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    } else if constexpr (SettingEnum<T>) {
        // enumName() gives a string_view, which need not end in a null, so the length is passed
        // explicitly.
        return QString::fromLatin1(enumName(value).data(), qsizetype(enumName(value).size()));
    } else if constexpr (std::is_same_v<T, EdgePadding>) {
        return QJsonObject {{QStringLiteral("start"), value.start},
                            {QStringLiteral("top"), value.top},
                            {QStringLiteral("end"), value.end},
                            {QStringLiteral("bottom"), value.bottom}};
    } else if constexpr (std::is_same_v<T, CornerRadius>) {
        // A stadium corner has no single radius, so it is written as the string "stadium".
        return value.stadium ? QJsonValue(QStringLiteral("stadium")) : QJsonValue(value.radius);
    } else if constexpr (std::is_same_v<T, VisualDensity>) {
        return QJsonObject {{QStringLiteral("horizontal"), value.horizontal},
                            {QStringLiteral("vertical"), value.vertical}};
    } else if constexpr (std::is_same_v<T, ThemeColorScheme>) {
        QJsonObject object;
        for (int i = 0; i < kColorRoleCount; ++i) {
            const std::string_view name = EnumChoices<SchemeColor>::names[std::size_t(i)];
            object.insert(QLatin1String(name.data(), qsizetype(name.size())),
                          value.colors[std::size_t(i)].toHex());
        }
        return object;
    } else if constexpr (std::is_same_v<T, TextTheme>) {
        QJsonObject object;
        for (int i = 0; i < kTextStyleRoleCount; ++i) {
            const std::string_view name = EnumChoices<TextStyleRole>::names[std::size_t(i)];
            object.insert(QLatin1String(name.data(), qsizetype(name.size())),
                          textStyleToJson(value.styles[std::size_t(i)]));
        }
        return object;
    } else if constexpr (std::is_same_v<T, CodeTheme> || std::is_same_v<T, TopicTheme>) {
        return colorsToJson(value.colors);
    } else {
        // Any type not handled above and lacking visit() stops the build here instead of writing
        // an empty value.
        static_assert(Visitable<T>, "no JSON form for this theme value");
        QJsonObject object;
        value.visit(ObjectWriter {object});
        return object;
    }
}

} // namespace

QJsonObject themeToJson(const ThemeData &theme)
{
    // ThemeData goes through the visit() branch, so the value is always an object.
    return toJsonValue(theme).toObject();
}

QByteArray themePairToJson(const ThemeData &light, const ThemeData &dark)
{
    const QJsonObject pair {{QStringLiteral("light"), themeToJson(light)},
                            {QStringLiteral("dark"), themeToJson(dark)}};
    return QJsonDocument(pair).toJson(QJsonDocument::Indented);
}

} // namespace quillary
