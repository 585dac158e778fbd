#pragma once

#include "data/interface_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// The windows speak the language as on a desktop of that language: its catalogue over the suite's
// Russian one and its locale (which picks the help file), both gone again at the end of the scope.
// Made before the windows it is for.
class LanguageScope {
public:
    explicit LanguageScope(InterfaceLanguage language)
        : locale_(QLocale())
        , before_(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
    {
        InstallInterfaceLanguage(*QCoreApplication::instance(), language, false);
    }
    ~LanguageScope()
    {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            if (!before_.contains(t))
                delete t;
        QLocale::setDefault(locale_);
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    QLocale locale_;
    QList<QTranslator*> before_;
};
