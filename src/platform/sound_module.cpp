// The closing-sound player, built as a module of its own and loaded on first use (platform/sound.cpp),
// so that only the exit pays for loading Qt Multimedia.

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>

extern "C" Q_DECL_EXPORT void ListovedPlayToEnd(const QString& path)
{
    constexpr int kLongestWaitMs = 3000;
    // Without a device the effect would only wait out the limit.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;

    QSoundEffect effect;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Error)
            loop.quit();
        else if (effect.status() == QSoundEffect::Ready && !effect.isPlaying())
            effect.play();
    });
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying())
            loop.quit();
    });
    effect.setSource(QUrl::fromLocalFile(path));
    limit.start(kLongestWaitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
