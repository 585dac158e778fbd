#pragma once

// Names of the program's files, relative to the program folder. On disk they keep their Cyrillic
// spelling (UTF-8 file names on Linux); their contents are Windows-1251.

#include <QString>

namespace ProgramFiles {
inline constexpr QStringView Database = u"datebase/База.Datebase";
inline constexpr QStringView AutosaveSetting = u"Save";
inline constexpr QStringView ViewSettings = u"susfile";
inline constexpr QStringView ClosingSound = u"end.wav";
inline constexpr QStringView Help = u"Справка.txt";
// The help in Ukrainian and English, which the help window prefers in those languages.
inline constexpr QStringView HelpUkrainian = u"Справка.uk.txt";
inline constexpr QStringView HelpEnglish = u"Справка.en.txt";
inline constexpr QStringView Password = u"code";
inline constexpr QStringView Owner = u"Manader.my";
inline constexpr QStringView Background = u"bkground/bkground.file";

// The files the program writes, with which a new program folder starts (resources/program/).
inline constexpr QStringView FirstRun[] = {Database, AutosaveSetting, ViewSettings, Password, Owner, Background};

// Whether a file comes with the program and is only read: the help texts, the closing sound and the
// background bitmaps. An installed program reads them where it was installed.
inline bool ComesWithProgram(QStringView relative)
{
    return relative == Help || relative == HelpUkrainian || relative == HelpEnglish || relative == ClosingSound ||
           (relative.startsWith(u"bkground/") && relative.endsWith(u".bmp"));
}
} // namespace ProgramFiles
