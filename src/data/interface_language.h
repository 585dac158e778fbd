#pragma once

#include "data/language_rule.h"

#include <QLocale>
#include <QString>

class QCoreApplication;

// What the desktop asks for, by the rule of LanguageRule::LanguageOf.
InterfaceLanguage LanguageOfEnvironment(const QString& language, const QString& lcAll, const QString& lcMessages,
                                        const QString& lang);
InterfaceLanguage DesktopLanguage();

// "ru", "uk", "en": the catalogues' suffix.
QString LanguageCode(InterfaceLanguage language);

// Installs the program's catalogue of the language (Russian's holds the plural forms of the source
// texts, so it is installed for Russian too) and makes its locale the default; with qtCatalogues,
// also Qt's own catalogues, for the standard dialogs and buttons. The application keeps the
// translators. Call once, before the first text is made.
void InstallInterfaceLanguage(QCoreApplication& app, InterfaceLanguage language, bool qtCatalogues);

// The locale of the installed language, for the numbers and dates the program words itself (file
// sizes, dates in the file dialogs); Russian (Russia) until a language is installed, as the program
// was before it spoke any other.
QLocale InterfaceLocale();

// A text of the language's catalogue, read without installing it: for what is said before the
// application object stands (a display that cannot be opened).
QString TranslatedText(InterfaceLanguage language, const char* context, const char* source);
