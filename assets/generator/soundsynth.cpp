/*
 * Synthesises the game's short sounds from sines and noise and writes them as WAVE files.
 * synthesise finds the recipe by name, passes its sample count to the matching voice and converts
 * the resulting doubles to 16-bit samples, which writeWave then stores in the chosen encoding. The
 * noise generators start from fixed seeds, so repeated calls give the same sound.
 */
#include "assets/generator/soundsynth.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sndfile.h>

namespace cq::art
{

namespace
{

    constexpr double kTwoPi = 2 * M_PI;

    using Wave = std::vector<double>;

    // Attack and release keep every sound free of clicks at its ends.
    void fadeEnds(Wave &w, int attack, int release)
    {
        // The limits by n keep both ramps inside a wave shorter than the fade. The very first and
        // very last samples become zero.
        const int n = int(w.size());
        for (int i = 0; i < std::min(attack, n); ++i)
            w[size_t(i)] *= double(i) / attack;
        for (int i = 0; i < std::min(release, n); ++i)
            w[size_t(n - 1 - i)] *= double(i) / release;
    }

    // A peg plucked from its hole: a short rising "plop" with a breath of air.
    Wave pionLeve(int n)
    {
        Wave w(static_cast<size_t>(n), 0.0);
        std::mt19937 noise(7);
        std::uniform_real_distribution<double> u(-1, 1);
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / n;
            // The pitch climbs from 520 towards 1420 Hz. Adding up the phase step by step keeps
            // the sine continuous while its frequency changes. Here t is the fraction of the sound
            // played, not seconds.
            phase += kTwoPi * (520 + 900 * t * t) / kSampleRate;
            const double body = std::sin(phase) * std::exp(-3.2 * t);
            w[size_t(i)] = 0.55 * body + 0.08 * u(noise) * std::exp(-9 * t);
        }
        fadeEnds(w, 30, 120);
        return w;
    }

    // A peg set down: a dry wooden tick.
    Wave pionPose(int n)
    {
        Wave w(static_cast<size_t>(n), 0.0);
        std::mt19937 noise(11);
        std::uniform_real_distribution<double> u(-1, 1);
        double low = 0;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / kSampleRate;
            // A one-pole low-pass filter: low moves 35 percent of the way to each new noise value,
            // which dulls the hiss.
            low += 0.35 * (u(noise) - low);
            const double knock = std::sin(kTwoPi * 1900 * t) * 0.6 + std::sin(kTwoPi * 3150 * t) * 0.25;
            // Here t is in seconds, so the decay does not depend on n; after 297 samples, about 13
            // ms, some 3 percent is left.
            w[size_t(i)] = (knock + 0.5 * low) * std::exp(-t * 260);
        }
        fadeEnds(w, 6, 40);
        return w;
    }

    // Not allowed now: a low, rough buzz.
    Wave erreur(int n)
    {
        Wave w(static_cast<size_t>(n), 0.0);
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / kSampleRate;
            const double pos = double(i) / n;
            double saw = 0;
            for (int h = 1; h <= 9; ++h)
                saw += std::sin(kTwoPi * 110 * h * t + 0.3 * h) / h;
            const double tremolo = 0.8 + 0.2 * std::sin(kTwoPi * 28 * t);
            // Full level holds for the first 70 percent, then falls in a straight line: at 0.85
            // the factor is 0.5.
            w[size_t(i)] = 0.42 * saw * tremolo * (pos < 0.7 ? 1.0 : (1 - pos) / 0.3);
        }
        fadeEnds(w, 90, 200);
        return w;
    }

    // The lid slides off the code: a swish of filtered noise that rises and fades.
    Wave cache(int n)
    {
        Wave w(static_cast<size_t>(n), 0.0);
        std::mt19937 noise(23);
        std::uniform_real_distribution<double> u(-1, 1);
        double band = 0, bandLow = 0;
        for (int i = 0; i < n; ++i) {
            const double pos = double(i) / n;
            const double cutoff = 0.05 + 0.3 * pos;
            band += cutoff * (u(noise) - band);
            // Subtracting this slower filter from the faster one removes the low rumble and leaves
            // a band of noise, whose upper edge rises with cutoff.
            bandLow += 0.04 * (band - bandLow);
            // The power moves the peak forward, to about 37 percent of the length.
            const double envelope = std::sin(M_PI * std::pow(pos, 0.7));
            w[size_t(i)] = 1.6 * (band - bandLow) * envelope;
        }
        fadeEnds(w, 60, 400);
        return w;
    }

    std::vector<qint16> toPcm(const Wave &w)
    {
        std::vector<qint16> pcm(w.size());
        // Clamping comes before the cast, since a voice may exceed 1 and would not fit 16 bits at
        // large values: 0.5 gives 15000, 1.3 gives 30000.
        std::transform(w.begin(), w.end(), pcm.begin(),
            [](double x) { return qint16(std::lround(std::clamp(x, -1.0, 1.0) * 30000)); });
        return pcm;
    }

} // namespace

const std::vector<SoundRecipe> &soundRecipes()
{
    // The static table lives until the program ends, so the returned reference stays valid.
    static const std::vector<SoundRecipe> recipes {
        { QStringLiteral("PION_LEVE"), 681, SoundEncoding::Pcm16 },
        { QStringLiteral("PION_POSE"), 297, SoundEncoding::Pcm16 },
        { QStringLiteral("ERREUR"), 3923, SoundEncoding::Pcm16 },
        { QStringLiteral("CACHE"), 4197, SoundEncoding::MsAdpcm },
    };
    return recipes;
}

std::vector<qint16> synthesise(const QString &name)
{
    static const std::vector<std::pair<QString, std::function<Wave(int)>>> voices {
        { QStringLiteral("PION_LEVE"), pionLeve },
        { QStringLiteral("PION_POSE"), pionPose },
        { QStringLiteral("ERREUR"), erreur },
        { QStringLiteral("CACHE"), cache },
    };
    for (const SoundRecipe &recipe : soundRecipes()) {
        if (recipe.name != name)
            continue;
        for (const auto &[voice, make] : voices) {
            // The length comes from the recipe alone; a name needs an entry in both tables to give
            // a sound.
            if (voice == name)
                return toPcm(make(recipe.samples));
        }
    }
    return {};
}

bool writeWave(const QString &path, const std::vector<qint16> &samples, SoundEncoding encoding)
{
    SF_INFO info {};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format
        = SF_FORMAT_WAV | (encoding == SoundEncoding::MsAdpcm ? SF_FORMAT_MS_ADPCM : SF_FORMAT_PCM_16);
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // With one channel, samples and frames are the same count, so a short write shows up in the
    // comparison below.
    const sf_count_t written = sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    return written == sf_count_t(samples.size());
}

} // namespace cq::art
