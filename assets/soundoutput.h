#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cq
{

struct DecodedSound;

// Where the game's sounds go. Callers test the no-sound option themselves and
// ask only when it is off; tests put a recorder here.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void JoueSon(const QString &nom) = 0;
};

// Plays one embedded sound and returns when it has finished (the longest lasts
// about 0.2 s). Without an audio output, or for an unknown name, it returns at
// once and silently.
class EmbeddedSoundOutput : public SoundOutput
{
public:
    void JoueSon(const QString &nom) override;

protected:
    // Sends decoded samples to the system's default output and waits for them.
    virtual void joue(const DecodedSound &son);
};

// The RIFF WAVE image of an embedded sound, looked up ignoring case; empty
// when there is no such sound.
QByteArray sonEmbarque(const QString &nom);

// The resource names of every embedded sound, in upper case.
QStringList nomsSons();

} // namespace cq
