#include "platform/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

void SoundEffectPlayer::playToEnd(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    // The player lives beside the executable; without it the program ends silently.
    QLibrary module(QCoreApplication::applicationDirPath() + u"/listoved_sound"_s);
    using Play = void (*)(const QString&);
    if (auto play = reinterpret_cast<Play>(module.resolve("ListovedPlayToEnd")))
        play(path);
}
