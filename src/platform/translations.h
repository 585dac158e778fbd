#pragma once

class QCoreApplication;

// The standard dialogs and buttons speak Russian, whatever the desktop's language: Qt's own Russian
// catalogues, and the program's catalogue for the strings they lack.
void InstallRussianTranslations(QCoreApplication& app);
