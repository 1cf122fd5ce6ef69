#pragma once

#include "wide_text.h"

#include <string>
#include <vector>

// The program's arguments after its name, as Windows gives them (wmain's argv, or __wargv): UTF-16 already.
inline std::vector<std::u16string> argumentsOf(int argc, wchar_t* argv[])
{
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(utf16(argv[i]));
    return arguments;
}
