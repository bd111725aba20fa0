/*
 * Writes the controller's settings to a versioned JSON document and reads such documents back as
 * checked changes. Writing takes each catalogue descriptor's current value, turns it into text
 * with settingText and commits it through QSaveFile. Reading is split into steps the caller
 * chains: readThemeFileBytes caps the size, parseThemeFileObject requires a JSON object, and
 * themeFileContents checks format, version and each entry. Accepted entries become
 * ThemeSettingChange values in catalogue order, and rejected ones become problems. Nothing is
 * applied to a controller here.
 */
#include "theme/theme_file.h"

#include "theme/theme_setting_catalogue.h"
#include "theme/theme_setting_ranges.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace quillary {

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kFormatName = QStringLiteral("quillary-theme");
const QString kVersionKey = QStringLiteral("version");
const QString kSettingsKey = QStringLiteral("settings");

// The text form of a value: like describeSettingValue(), with enumeration choices unqualified.
QString settingText(const SettingValue &value)
{
    // Only text shaped as "<kind>.<choice>" loses the kind and the dot. Any other text is kept
    // whole, including text that equals the kind exactly; the size test keeps the index of the dot
    // inside the string.
    const std::string text = describeSettingValue(value);
    const auto kind = settingValueKindName(value);
    if (text.size() > kind.size() && text.compare(0, kind.size(), kind) == 0
        && text[kind.size()] == '.')
        return QString::fromStdString(text.substr(kind.size() + 1));
    return QString::fromStdString(text);
}

bool isWholeNumber(const SettingType &type)
{
    // Compares variant alternative indices, so any setting whose value type is held as int counts
    // as a whole number.
    return type.alternative == settingTypeOf<int>().alternative;
}

// The text of a JSON scalar for the setting's parser; nothing for arrays and objects.
std::optional<QString> jsonText(const QJsonValue &value, const SettingType &type)
{
    // Bools and null become their literal words so that the setting's parser decides whether it
    // accepts them. Arrays, objects and undefined give nothing, which the caller reports as
    // WrongType.
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString().trimmed();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // An integral double below 1e15 in magnitude lies under 2^53, so the cast to qint64 is
        // exact and 42.0 becomes "42". Fractions and larger numbers keep 17 significant digits, so
        // 2.5 stays "2.5".
        if (isWholeNumber(type) && std::floor(d) == d && std::abs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    default:
        return std::nullopt;
    }
}

// A value that has the right form but lies outside what the setting can hold: a name that is
// not one of an enumeration's choices, a whole number too large for the setting, a colour with
// more than eight hexadecimal digits.
bool isOutOfRange(const SettingType &type, const QJsonValue &json, const QString &text)
{
    // Runs only after parsing failed. For an enumeration, a JSON string names no valid choice and
    // counts as out of range, while a number or bool counts as WrongType.
    if (!type.choices.empty())
        return json.isString();
    // "2.5" or "abc" counts as WrongType, while an integral number that the parser still refused
    // counts as OutOfRange.
    if (isWholeNumber(type)) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok && std::floor(d) == d;
    }
    // Needs an "0x" prefix, hexadecimal digits that fit 64 bits and more than 10 characters.
    // "0x1FFFFFFFF" (nine digits) is out of range, while "0xZZ" is WrongType. Beyond sixteen
    // digits toULongLong fails and the text counts as WrongType.
    if (type.alternative == settingTypeOf<ArgbColor>().alternative) {
        bool ok = false;
        text.mid(2).toULongLong(&ok, 16);
        return ok && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() > 10;
    }
    return false;
}

// A number that the setting's type holds but that lies outside the setting's range: the
// range's text for the problem's detail, or nothing for a value in range (or not a number).
std::optional<QString> outsideRange(const char *key, const SettingValue &value)
{
    // Settings without a range entry, and values that are neither int64 nor double, always pass.
    const ThemeSettingRange *range = themeSettingRange(QLatin1String(key));
    if (!range)
        return std::nullopt;
    double number = 0;
    if (const auto *whole = std::get_if<std::int64_t>(&value))
        number = double(*whole);
    else if (const auto *real = std::get_if<double>(&value))
        number = *real;
    else
        return std::nullopt;
    if (range->contains(number)) // false for NaN as well
        return std::nullopt;
    // With a range of 0 to 1 and a value of 1.5, the detail reads "1.5 is outside 0 to 1".
    return QStringLiteral("%1 is outside %2 to %3")
        .arg(QString::number(number, 'g', 17), QString::number(range->min, 'g', 17),
             QString::number(range->max, 'g', 17));
}

} // namespace

QJsonObject themeFileJson(const ThemeController &controller)
{
    QJsonObject settings;
    // Entries use storage keys, not property names, so themeFileContents accepts them on reading.
    // Every setting is written, including the custom colours.
    for (const auto &setting : ThemeSettingCatalogue::all())
        settings.insert(QLatin1String(setting.key), settingText(setting.get(controller)));
    QJsonObject json;
    json.insert(kFormatKey, kFormatName);
    json.insert(kVersionKey, kThemeFileVersion);
    json.insert(kSettingsKey, settings);
    return json;
}

// QSaveFile writes to a temporary file and commit() replaces the target. A failed write makes
// commit() fail, so the write() result needs no separate check. error is filled only when
// non-null.
bool writeJsonFileAtomically(const QString &path, const QJsonObject &json, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeThemeFile(const ThemeController &controller, const QString &path, QString *error)
{
    return writeJsonFileAtomically(path, themeFileJson(controller), error);
}

std::optional<ThemeFileRefusal> readThemeFileBytes(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ThemeFileRefusal::Unreadable;
    // Refuses a file reported as too large before any of it is read.
    if (file.size() > kThemeFileMaxBytes)
        return ThemeFileRefusal::TooLarge;
    // Read one byte more than allowed: a file that grows while read is refused as well.
    bytes = file.read(kThemeFileMaxBytes + 1);
    if (bytes.size() > kThemeFileMaxBytes)
        return ThemeFileRefusal::TooLarge;
    return std::nullopt;
}

// Repeats the size cap so that bytes from sources other than readThemeFileBytes meet the same
// limit. A JSON array or scalar document is refused as NotThemeFile.
std::optional<ThemeFileRefusal> parseThemeFileObject(const QByteArray &bytes, QJsonObject &out)
{
    if (bytes.size() > kThemeFileMaxBytes)
        return ThemeFileRefusal::TooLarge;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return ThemeFileRefusal::NotJson;
    if (!document.isObject())
        return ThemeFileRefusal::NotThemeFile;
    out = document.object();
    return std::nullopt;
}

bool isThemeFileJson(const QJsonObject &json)
{
    // Only the format marker is checked here. Version and settings are left to themeFileContents.
    return json.value(kFormatKey).toString() == kFormatName;
}

ThemeFileContents themeFileContents(const QJsonObject &json)
{
    ThemeFileContents contents;
    if (!isThemeFileJson(json) || !json.value(kSettingsKey).isObject()) {
        contents.refusal = ThemeFileRefusal::NotThemeFile;
        return contents;
    }
    const QJsonValue version = json.value(kVersionKey);
    // A version of "1" as a string or 0.5 is NotThemeFile. With kThemeFileVersion 1, a version of
    // 1.5 is NewerVersion, so fractional versions are not rounded.
    if (!version.isDouble() || version.toDouble() < 1) {
        contents.refusal = ThemeFileRefusal::NotThemeFile;
        return contents;
    }
    if (version.toDouble() > kThemeFileVersion) {
        contents.refusal = ThemeFileRefusal::NewerVersion;
        return contents;
    }
    const QJsonObject settings = json.value(kSettingsKey).toObject();
    // Each entry is judged on its own: a problem skips that entry only, and the loop goes on.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const QString key = it.key();
        // Only storage keys name settings in a file (not the differing property names).
        const auto *setting = ThemeSettingCatalogue::find(key);
        if (!setting || key != QLatin1String(setting->key)) {
            contents.problems.push_back({ThemeFileProblem::UnknownKey, key,
                                         QStringLiteral("unknown setting \"%1\"").arg(key)});
            continue;
        }
        const auto text = jsonText(it.value(), *setting->type);
        if (!text) {
            contents.problems.push_back(
                {ThemeFileProblem::WrongType, key,
                 QStringLiteral("%1: expected a %2 value as text")
                     .arg(key, QString::fromStdString(setting->type->displayName()))});
            continue;
        }
        std::string reason;
        // A parse failure is sorted into OutOfRange or WrongType by isOutOfRange, and the parser's
        // reason becomes the detail.
        const auto value = parseSettingValue(*setting->type, text->toStdString(), &reason);
        if (!value) {
            contents.problems.push_back(
                {isOutOfRange(*setting->type, it.value(), *text) ? ThemeFileProblem::OutOfRange
                                                                 : ThemeFileProblem::WrongType,
                 key, QStringLiteral("%1: %2").arg(key, QString::fromStdString(reason))});
            continue;
        }
        // Values of the right type are still refused when they lie outside the setting's numeric
        // range.
        if (const auto outside = outsideRange(setting->key, *value)) {
            contents.problems.push_back(
                {ThemeFileProblem::OutOfRange, key, QStringLiteral("%1: %2").arg(key, *outside)});
            continue;
        }
        contents.changes.push_back({setting, *value});
    }
    // Catalogue order (the object's own order is alphabetical): the seed flag's rule must run
    // before the dark reference colours of the file are applied.
    std::sort(contents.changes.begin(), contents.changes.end(),
              [](const ThemeSettingChange &a, const ThemeSettingChange &b) {
                  // Every descriptor pointer comes from find() and points into the single static
                  // vector behind ThemeSettingCatalogue::all(), so pointer order equals catalogue
                  // order.
                  return a.setting < b.setting;
              });
    return contents;
}

QString describeRefusal(ThemeFileRefusal refusal)
{
    switch (refusal) {
    case ThemeFileRefusal::Unreadable:
        return QStringLiteral("the file cannot be read");
    case ThemeFileRefusal::TooLarge:
        // The text matches kThemeFileMaxBytes, which is 1024 * 1024 bytes.
        return QStringLiteral("the file is larger than 1 MiB");
    case ThemeFileRefusal::NotJson:
        return QStringLiteral("the file is not JSON");
    case ThemeFileRefusal::NotThemeFile:
        return QStringLiteral("the file is not a theme file");
    case ThemeFileRefusal::NewerVersion:
        return QStringLiteral("the file was written by a newer version");
    }
    // Reached only for a value outside the enumerators, which gives an empty text.
    return {};
}

QString describeProblem(const ThemeFileProblem &problem)
{
    return problem.detail;
}

} // namespace quillary
