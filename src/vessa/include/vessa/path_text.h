#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vessa {

// A path as UTF-8 text for messages and arguments, the same on every platform. On Windows the
// native path is UTF-16 and path::string() would convert it to the ANSI code page, which cannot
// hold every user name (and throws on the characters it lacks).
inline std::string pathText(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The path that UTF-8 text names (the converse of pathText).
inline std::filesystem::path pathFromText(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

} // namespace vessa
