// The four embedded sounds: their exact formats, their lookup by name, a
// player that stays silent and quick when it has nothing to play, and the
// sound's libraries loaded with the first sound only.

#include "assets/moduleson.h"
#include "assets/soundoutput.h"
#include "assets/wavefile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

struct SoundCase {
    const char *name;
    int formatTag;
    int bitsPerSample;
    int blockAlign;
    int samples;
};

constexpr SoundCase kSounds[] = {
    { "PION_LEVE", 1, 16, 2, 681 },
    { "PION_POSE", 1, 16, 2, 297 },
    { "ERREUR", 1, 16, 2, 3923 },
    { "CACHE", 2, 4, 512, 4197 },
};

const char *const kUnknownSounds[]
    = { "", "pion", "PION_LEVE.wav", "sounds/CACHE", "../images/pion1a", "cache ", "erreurs" };

// The libraries of this process whose file names hold one of these.
QStringList loaded(const QStringList &names)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("(maps unreadable)") };
    const QString text = QString::fromLocal8Bit(maps.readAll());
    QStringList found;
    for (const QString &name : names)
        if (text.contains(name))
            found << name;
    return found;
}

// The game starts without the audio output and the decoders, nor the network
// and what it brings, nor the records' database, nor the updates'
// signatures: its executable does not bring them in (the dynamic loader
// lists what it would load, and stops there), and they come with their first
// use, from the bytes it carries. Nor does it bring a library of parallel
// algorithms, for its pictures' decoding.
TEST(SoundLibrary, TheGameLoadsNoSoundLibraryBeforeItsFirstSound)
{
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(CQ_GAME_EXE), {});
    ASSERT_TRUE(game.waitForFinished(10000));
    const QString libraries = QString::fromLocal8Bit(game.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains(QStringLiteral("libQt6Widgets"))) << qPrintable(libraries);
    for (const char *library : { "libQt6Multimedia", "libsndfile", "libpulse", "libFLAC", "libvorbis",
             "libopus", "libQt6Network", "libgssapi", "libkrb5", "libproxy", "libQt6Concurrent" })
        EXPECT_FALSE(libraries.contains(QLatin1String(library))) << library;
}

TEST(SoundLibrary, LoadsOnceWithTheFirstSoundAndDecodes)
{
    // This test program links the sound synthesiser, and libsndfile with it.
    if (!loaded({ QStringLiteral("cqroyale-son") }).isEmpty())
        GTEST_SKIP() << "an earlier test of this process played a sound";
    EXPECT_EQ(loaded({ QStringLiteral("libQt6Multimedia") }), QStringList()) << "loaded before any sound";
    const cq::ModuleSon *module = cq::moduleSon();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->version, cq::kVersionModuleSon);
    EXPECT_EQ(cq::moduleSon(), module) << "loaded once for the run";
    EXPECT_EQ(loaded({ QStringLiteral("libQt6Multimedia"), QStringLiteral("libsndfile") }),
        QStringList({ QStringLiteral("libQt6Multimedia"), QStringLiteral("libsndfile") }));
    const auto sound = module->decode(cq::sonEmbarque(QStringLiteral("pion_pose")));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->frames(), 297);
}

TEST(Sounds, EachSoundHasItsExactFormat)
{
    for (const SoundCase &s : kSounds) {
        SCOPED_TRACE(s.name);
        const auto info = cq::readWaveInfo(cq::sonEmbarque(s.name));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->formatTag, s.formatTag);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->sampleRate, 22050);
        EXPECT_EQ(info->bitsPerSample, s.bitsPerSample);
        EXPECT_EQ(info->blockAlign, s.blockAlign);
        if (s.formatTag == 1)
            EXPECT_EQ(info->dataBytes, s.samples * 2);
        else
            EXPECT_EQ(info->factSamples, s.samples) << "the fact chunk names the length";
    }
}

// ADPCM is stored in whole blocks; the padding of the last one must not be heard.
TEST(Sounds, EachSoundDecodesToItsExactNumberOfSamples)
{
    for (const SoundCase &s : kSounds) {
        const auto sound = cq::decodeWave(cq::sonEmbarque(s.name));
        ASSERT_TRUE(sound.has_value()) << s.name;
        EXPECT_EQ(sound->frames(), s.samples) << s.name;
        EXPECT_EQ(sound->sampleRate, 22050) << s.name;
    }
}

TEST(Sounds, EachSoundIsAudibleAndStartsAndEndsWithoutAClick)
{
    for (const SoundCase &s : kSounds) {
        SCOPED_TRACE(s.name);
        const auto sound = cq::decodeWave(cq::sonEmbarque(s.name));
        ASSERT_TRUE(sound.has_value());
        ASSERT_FALSE(sound->samples.empty());
        const auto [low, high] = std::minmax_element(sound->samples.begin(), sound->samples.end());
        EXPECT_GT(std::max(-int(*low), int(*high)), 4000);
        EXPECT_LT(std::abs(sound->samples.front()), 1500);
        EXPECT_LT(std::abs(sound->samples.back()), 1500);
    }
}

TEST(Sounds, LookupIgnoresCase)
{
    for (const char *spelling : { "pion_leve", "PION_LEVE", "Pion_Leve", "pIoN_lEvE" })
        EXPECT_EQ(cq::sonEmbarque(spelling), cq::sonEmbarque("PION_LEVE")) << spelling;
    EXPECT_FALSE(cq::sonEmbarque("cache").isEmpty());
}

TEST(Sounds, UnknownNamesHaveNoSound)
{
    for (const char *name : kUnknownSounds)
        EXPECT_TRUE(cq::sonEmbarque(name).isEmpty()) << name;
}

TEST(Sounds, MalformedWaveImagesAreRefused)
{
    QByteArray good = cq::sonEmbarque("PION_POSE");
    QByteArray oversized = good;
    oversized[40] = char(0xff); // the data chunk claims more bytes than there are
    oversized[41] = char(0xff);
    const QByteArray cases[]
        = { QByteArray(), QByteArray("RIFF"), good.left(30), good.left(44).replace(8, 4, "AVI "), oversized };
    for (const QByteArray &bytes : cases) {
        EXPECT_FALSE(cq::readWaveInfo(bytes).has_value()) << bytes.size() << " bytes";
        EXPECT_FALSE(cq::decodeWave(bytes).has_value()) << bytes.size() << " bytes";
    }
}

// Records what would reach the speakers.
class RecordingOutput : public cq::EmbeddedSoundOutput
{
public:
    std::vector<qint64> played;

protected:
    void joue(const cq::DecodedSound &son) override { played.push_back(son.frames()); }
};

TEST(SoundOutput, KnownNamesReachTheOutputWithTheirWholeSound)
{
    RecordingOutput output;
    for (const char *name : { "pion_leve", "pion_pose", "erreur", "cache" })
        output.JoueSon(name);
    EXPECT_EQ(output.played, (std::vector<qint64> { 681, 297, 3923, 4197 }));
}

TEST(SoundOutput, UnknownNamesPlayNothing)
{
    RecordingOutput output;
    for (const char *name : kUnknownSounds)
        output.JoueSon(name);
    EXPECT_TRUE(output.played.empty());
}

// On a machine without audio output this returns at once; with one, after
// the sound, or at the latest a moment after its length when the output never
// reports its end. Either way it comes back: the bound is only there to fail
// a player's game held by a sound, never to time it.
TEST(SoundOutput, PlayingEverySoundComesBack)
{
    cq::EmbeddedSoundOutput output;
    QElapsedTimer chrono;
    chrono.start();
    for (const QString &name : cq::nomsSons())
        output.JoueSon(name.toLower());
    output.JoueSon("unknown");
    EXPECT_LT(chrono.elapsed(), 10000);
}

} // namespace
