#include "assets/soundoutput.h"

#include "assets/embeddedresources.h"
#include "assets/moduleson.h"
#include "assets/wavefile.h"

#include <array>

namespace cq
{

namespace
{

    // The one table of sounds. Callers ask in lower case ("pion_pose"); the
    // resources are named in upper case. Matching against this table, never
    // building a path from the caller's text, keeps every other resource out of reach.
    constexpr std::array<const char *, 4> kSounds { "PION_LEVE", "PION_POSE", "ERREUR", "CACHE" };

    QString resourceName(const QString &nom)
    {
        for (const char *sound : kSounds) {
            if (nom.compare(QLatin1String(sound), Qt::CaseInsensitive) == 0)
                return QLatin1String(sound);
        }
        return {};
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
    if (const ModuleSon *module = moduleSon())
        module->joue(son);
}

} // namespace cq
