#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace cq
{

// What the header chunks of a RIFF WAVE image say about its sound.
struct WaveInfo {
    int formatTag = 0; // 1 PCM, 2 Microsoft ADPCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    qint64 factSamples = -1; // frames named by the "fact" chunk; -1 when it is absent
    qint64 dataBytes = 0;
};

// Reads the "fmt ", "fact" and "data" chunks; nullopt when the image is not a
// well-formed WAVE (every length is checked against the bytes there are).
std::optional<WaveInfo> readWaveInfo(QByteArrayView wave);

struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<qint16> samples; // interleaved frames
    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
};

// Decodes PCM or ADPCM to 16-bit samples. ADPCM is stored in whole blocks, so
// the last block carries padding: the sound is cut to the length its "fact"
// chunk names.
std::optional<DecodedSound> decodeWave(QByteArrayView wave);

} // namespace cq
