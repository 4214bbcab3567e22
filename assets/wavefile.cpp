/*
 * Walks the chunks of a RIFF WAVE image and gathers the format, the frame count and the data
 * length without decoding any sample. Chunks may come in any order and unknown ones are stepped
 * over, but both a format and a data chunk must be found.
 */
#include "assets/wavefile.h"

#include <algorithm>
#include <cstring>

namespace cq
{

namespace
{

    quint32 le32(const char *p)
    {
        // Built byte by byte, so neither the pointer's alignment nor the machine's byte order
        // matters.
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
        // The fields read below end at byte 15 of the chunk.
        if (size < 16)
            return false;
        info.formatTag = le16(body);
        info.channels = le16(body + 2);
        info.sampleRate = int(le32(body + 4));
        info.blockAlign = le16(body + 12);
        info.bitsPerSample = le16(body + 14);
        return true;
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
        // Checked before the body is touched; a chunk claiming more than what remains rejects the
        // whole image.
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
        // Chunks start on even offsets: a size of 5 advances by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return info;
}

} // namespace cq
