// Every suite speaks Russian, as the program does on a Russian desktop: the catalogue is installed
// as the application starts, so that the texts with plural forms, whose Russian forms only the
// catalogue holds, read as the program shows them. A test that wants another language installs it
// itself, over this one.

#include "data/interface_language.h"

#include <QCoreApplication>

namespace {

void InstallRussian()
{
    InstallInterfaceLanguage(*QCoreApplication::instance(), InterfaceLanguage::Russian, false);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallRussian)
