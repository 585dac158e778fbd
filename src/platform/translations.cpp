/*
 * Makes Russian the default locale and installs a translator for each catalogue that loads; one
 * that fails to load is passed over.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

void InstallRussianTranslations(QCoreApplication& app)
{
    // Comes first, because the QLocale() given to load() below is this default and would otherwise
    // follow the desktop's language.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" brings qtbase and qtmultimedia with it; the dialer's port messages come from qtserialport.
    const std::pair<QString, QString> catalogues[] = {
        {u"qt"_s, qtFolder}, {u"qtserialport"_s, qtFolder}, {u"listoved"_s, u":/translations"_s}};
    for (const auto& [name, folder] : catalogues) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale(), name, u"_"_s, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
