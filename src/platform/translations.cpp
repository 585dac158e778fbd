#include "platform/translations.h"

#include "data/interface_language.h"

void InstallDesktopTranslations(QCoreApplication& app)
{
    InstallInterfaceLanguage(app, DesktopLanguage(), true);
}
