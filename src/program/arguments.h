#pragma once

// What the arguments ask for, told in plain C++ before any Qt library is loaded: the front (main.cpp)
// answers --help and --version from here at once and chooses between the command line and the window,
// and the command line's parser (command_line.cpp) reads Qt's options by the same lists.

#include "data/language_rule.h"

#include <cstddef>
#include <span>
#include <string_view>

// The text `listoved --help` prints, in UTF-8, in the language given (the desktop's, by
// LanguageRule): written here in each language, since the front prints it before any catalogue can
// be read.
std::string_view HelpText(InterfaceLanguage language);

// The line `listoved --version` prints (without its line break), in UTF-8: the build's version, the one
// the About window shows, after the program's name in the language given ("Listoved" in English).
std::string_view VersionText(InterfaceLanguage language);

// How many arguments from arguments[i] on are one of Qt's options with its value; 0 when it is none.
// Qt's own options, which QApplication takes out of the arguments before the window sees them, are
// written with one dash or two; some take a value, as the next argument or after "=".
std::size_t QtOptionLength(std::span<const std::string_view> arguments, std::size_t i);

// Whether the arguments (the program's name left out) ask for the command line rather than the window:
// one of its options, or an option neither the program nor Qt knows (which the command line refuses).
// The window takes files and Qt's own options ("-style fusion"); everything after "--" is a file.
// Arguments are compared as bytes: every option is ASCII.
bool WantsCommandLine(std::span<const std::string_view> arguments);
