#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "program/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Листовед"));

    // The standard dialogs and buttons speak Russian, whatever the desktop's language.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    DialogPrompts prompts;
    SoundEffectPlayer sound;
    RealProcessControl process;
    Program program(QApplication::applicationDirPath(), {prompts, sound, process});
    program.start();
    return QApplication::exec();
}
