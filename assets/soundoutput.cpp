#include "assets/soundoutput.h"

#include "assets/embeddedresources.h"
#include "assets/wavefile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <array>

namespace cq
{

namespace
{

    // The one table of sounds. Callers ask in lower case ("pion_pose"); the
    // resources are named in upper case. Matching against this table, never
    // building a path from the caller's text, keeps every other resource out of reach.
    constexpr std::array<const char *, 4> kSounds { "PION_LEVE", "PION_POSE", "ERREUR", "CACHE" };

    // A sound that cannot start or never reports its end must not hold the game.
    constexpr int kPlaybackMarginMs = 300;

    QString resourceName(const QString &nom)
    {
        for (const char *sound : kSounds) {
            if (nom.compare(QLatin1String(sound), Qt::CaseInsensitive) == 0)
                return QLatin1String(sound);
        }
        return {};
    }

    QAudioFormat formatOf(const DecodedSound &son)
    {
        QAudioFormat format;
        format.setSampleRate(son.sampleRate);
        format.setChannelCount(son.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        return format;
    }

    int durationMs(const DecodedSound &son)
    {
        return son.sampleRate > 0 ? int(son.frames() * 1000 / son.sampleRate) : 0;
    }

} // namespace

QStringList nomsSons()
{
    QStringList names;
    for (const char *sound : kSounds)
        names << QLatin1String(sound);
    return names;
}

QByteArray sonEmbarque(const QString &nom)
{
    const QString name = resourceName(nom);
    if (name.isEmpty())
        return {};
    return embeddedBytes(QStringLiteral(":/sounds/%1.wav").arg(name)).toByteArray();
}

void EmbeddedSoundOutput::JoueSon(const QString &nom)
{
    const QByteArray wave = sonEmbarque(nom);
    if (wave.isEmpty())
        return;
    const auto son = decodeWave(wave);
    if (!son || son->samples.empty())
        return;
    joue(*son);
}

void EmbeddedSoundOutput::joue(const DecodedSound &son)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(formatOf(son)))
        return;
    QByteArray pcm(
        reinterpret_cast<const char *>(son.samples.data()), qsizetype(son.samples.size() * sizeof(qint16)));
    QBuffer buffer(&pcm);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, formatOf(son));
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    QTimer::singleShot(durationMs(son) + kPlaybackMarginMs, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    // Input waits until the sound is over, as the player expects of a
    // synchronous sound; painting and timers go on.
    if (sink.state() == QAudio::ActiveState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
}

} // namespace cq
