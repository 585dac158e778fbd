#pragma once

class QCoreApplication;

// The windows, the standard dialogs and buttons speak the desktop's language where the program has
// it (Ukrainian, English), Russian otherwise: the program's catalogue and Qt's own.
void InstallDesktopTranslations(QCoreApplication& app);
