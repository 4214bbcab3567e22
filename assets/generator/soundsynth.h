#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace cq::art
{

constexpr int kSampleRate = 22050;

enum class SoundEncoding { Pcm16, MsAdpcm };

struct SoundRecipe {
    QString name; // the resource name, upper case
    int samples;
    SoundEncoding encoding;
};

const std::vector<SoundRecipe> &soundRecipes();

// The samples of one sound, exactly recipe.samples long; empty for an unknown name.
std::vector<qint16> synthesise(const QString &name);

// Writes a mono 22,050 Hz WAVE file; false when the file cannot be written or
// does not come out with the exact length asked for.
bool writeWave(const QString &path, const std::vector<qint16> &samples, SoundEncoding encoding);

} // namespace cq::art
