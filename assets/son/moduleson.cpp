// The game's sound output and WAVE decoder, built as a library of their own
// and carried inside the executable: the audio output (Qt Multimedia, with
// PulseAudio) and libsndfile (with FLAC, Vorbis, Opus, MPEG) are loaded with
// the first sound decoded, never before the first frame. Only the entry point
// leaves the library.
#include "assets/moduleson.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <sndfile.h>

namespace cq
{

namespace
{

    // A sound that cannot start or never reports its end must not hold the game.
    constexpr int kPlaybackMarginMs = 300;

    // libsndfile reads from our bytes through these callbacks, so a sound is
    // decoded straight out of the executable's resources.
    struct MemoryReader {
        QByteArrayView bytes;
        sf_count_t pos = 0;
    };

    sf_count_t memLength(void *user)
    {
        return static_cast<MemoryReader *>(user)->bytes.size();
    }

    sf_count_t memSeek(sf_count_t offset, int whence, void *user)
    {
        auto *m = static_cast<MemoryReader *>(user);
        const sf_count_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->bytes.size() : 0;
        m->pos = std::clamp<sf_count_t>(base + offset, 0, m->bytes.size());
        return m->pos;
    }

    sf_count_t memRead(void *dst, sf_count_t count, void *user)
    {
        auto *m = static_cast<MemoryReader *>(user);
        const sf_count_t n = std::clamp<sf_count_t>(m->bytes.size() - m->pos, 0, count);
        std::memcpy(dst, m->bytes.data() + m->pos, size_t(n));
        m->pos += n;
        return n;
    }

    sf_count_t memWrite(const void *, sf_count_t, void *)
    {
        return 0;
    }

    sf_count_t memTell(void *user)
    {
        return static_cast<MemoryReader *>(user)->pos;
    }

    std::optional<DecodedSound> decode(QByteArrayView wave)
    {
        const auto header = readWaveInfo(wave);
        if (!header)
            return std::nullopt;
        SF_VIRTUAL_IO io { memLength, memSeek, memRead, memWrite, memTell };
        MemoryReader reader { wave, 0 };
        SF_INFO sfInfo {};
        SNDFILE *file = sf_open_virtual(&io, SFM_READ, &sfInfo, &reader);
        if (!file)
            return std::nullopt;
        DecodedSound sound;
        sound.sampleRate = sfInfo.samplerate;
        sound.channels = sfInfo.channels;
        sf_count_t frames = sfInfo.frames;
        if (header->factSamples >= 0)
            frames = std::min<sf_count_t>(frames, header->factSamples);
        sound.samples.resize(size_t(frames * sfInfo.channels));
        const sf_count_t got = sf_readf_short(file, sound.samples.data(), frames);
        sf_close(file);
        sound.samples.resize(size_t(std::max<sf_count_t>(got, 0) * sfInfo.channels));
        return sound;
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

    // Sends the samples to the system's default output and returns when they
    // have been played; without an output, at once.
    void joue(const DecodedSound &son)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(formatOf(son)))
            return;
        QByteArray pcm(reinterpret_cast<const char *>(son.samples.data()),
            qsizetype(son.samples.size() * sizeof(qint16)));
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

    constexpr ModuleSon kModule { kVersionModuleSon, decode, joue };

} // namespace

} // namespace cq

extern "C" __attribute__((visibility("default"))) const cq::ModuleSon *cq_module_son()
{
    return &cq::kModule;
}
