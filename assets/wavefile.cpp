#include "assets/wavefile.h"

#include <algorithm>
#include <cstring>
#include <sndfile.h>

namespace cq
{

namespace
{

    quint32 le32(const char *p)
    {
        const auto *u = reinterpret_cast<const uchar *>(p);
        return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
    }

    quint16 le16(const char *p)
    {
        const auto *u = reinterpret_cast<const uchar *>(p);
        return quint16(u[0] | u[1] << 8);
    }

    bool readFormatChunk(const char *body, qint64 size, WaveInfo &info)
    {
        if (size < 16)
            return false;
        info.formatTag = le16(body);
        info.channels = le16(body + 2);
        info.sampleRate = int(le32(body + 4));
        info.blockAlign = le16(body + 12);
        info.bitsPerSample = le16(body + 14);
        return true;
    }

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

} // namespace

std::optional<WaveInfo> readWaveInfo(QByteArrayView wave)
{
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0
        || std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WaveInfo info;
    bool haveFormat = false;
    bool haveData = false;
    qint64 pos = 12;
    while (pos + 8 <= wave.size()) {
        const char *chunk = wave.data() + pos;
        const qint64 size = le32(chunk + 4);
        if (size > wave.size() - pos - 8)
            return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0)
            haveFormat = readFormatChunk(chunk + 8, size, info);
        else if (std::memcmp(chunk, "fact", 4) == 0 && size >= 4)
            info.factSamples = le32(chunk + 8);
        else if (std::memcmp(chunk, "data", 4) == 0) {
            info.dataBytes = size;
            haveData = true;
        }
        pos += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return info;
}

std::optional<DecodedSound> decodeWave(QByteArrayView wave)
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

} // namespace cq
