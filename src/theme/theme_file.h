#pragma once

// Theme files: every persisted setting by its storage key with its value in the text form of
// applySettingFromString (enumerations by name, colours as 0xAARRGGBB), in a versioned JSON
// document. Reading checks every entry before anything is applied.

#include "theme/theme_controller.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace quillary {

inline constexpr qint64 kThemeFileMaxBytes = 1024 * 1024;
inline constexpr int kThemeFileVersion = 1;

// Why a file was not read at all.
enum class ThemeFileRefusal {
    Unreadable, // cannot be opened
    TooLarge, // larger than kThemeFileMaxBytes
    NotJson, // not a JSON document
    NotThemeFile, // JSON, but neither layout this program knows
    NewerVersion, // written by a later version of the format
};

// One entry that was skipped.
struct ThemeFileProblem
{
    enum Kind { UnknownKey, WrongType, OutOfRange };
    Kind kind;
    QString key;
    QString detail; // one line, for logs and tools
};

// What a file holds: the checked values to apply and the entries that were skipped.
struct ThemeFileContents
{
    std::optional<ThemeFileRefusal> refusal;
    std::vector<ThemeSettingChange> changes;
    std::vector<ThemeFileProblem> problems;
};

// The document of the controller's current settings (catalogue order).
QJsonObject themeFileJson(const ThemeController &controller);
// Writes `json` to `path` atomically (a temporary file renamed over the target).
bool writeJsonFileAtomically(const QString &path, const QJsonObject &json,
                             QString *error = nullptr);
bool writeThemeFile(const ThemeController &controller, const QString &path,
                    QString *error = nullptr);

// Reads a file's bytes for parsing: refuses unreadable and oversized files.
std::optional<ThemeFileRefusal> readThemeFileBytes(const QString &path, QByteArray &bytes);
// Parses a document that must be a JSON object.
std::optional<ThemeFileRefusal> parseThemeFileObject(const QByteArray &bytes, QJsonObject &out);
// Whether `json` is a document of this program's own layout.
bool isThemeFileJson(const QJsonObject &json);
// Checks every entry of a document of this program's own layout.
ThemeFileContents themeFileContents(const QJsonObject &json);

// English one-line texts for tools and logs.
QString describeRefusal(ThemeFileRefusal refusal);
QString describeProblem(const ThemeFileProblem &problem);

} // namespace quillary
