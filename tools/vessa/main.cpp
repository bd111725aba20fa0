#include "vessa_tool.h"

#include <iostream>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

// The arguments in UTF-8, as on other platforms (argv holds them in the ANSI code page, which
// cannot hold every name).
static std::vector<std::string> utf8Arguments()
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
        argument.pop_back(); // the terminating NUL
        arguments.push_back(std::move(argument));
    }
    LocalFree(wide);
    return arguments;
}

int main()
{
    return runVessaTool(utf8Arguments(), std::cout, std::cerr);
}
#else
int main(int argc, char **argv)
{
    return runVessaTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
#endif
