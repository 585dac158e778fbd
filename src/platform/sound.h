#pragma once

#include <QString>

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a wave file and returns when it has been heard, after a few seconds at most. A missing or
    // unplayable file returns at once.
    virtual void playToEnd(const QString& path) = 0;
};

class SoundEffectPlayer final : public Sound {
public:
    void playToEnd(const QString& path) override;
};
