/*
 * Default answers of the environment, built on what its derived classes supply: the screens, the
 * folders and the terminal.
 */
#include "environment/environment.h"

#include "online/fichiersmiseajour.h"
#include "settings/recordsstore.h"

#include <algorithm>
#include <cmath>

namespace cq
{

QRect Environment::zoneTravail() const
{
    const QList<Ecran> e = ecrans();
    return e.isEmpty() ? QRect() : e.first().zoneTravail;
}

// The filled optional marks the choice as made, so the note is told once per choice.
const FichiersSettings &Environment::fichiersSettings()
{
    if (!m_fichiersSettings) {
        m_fichiersSettings = choisitFichiersSettings(fichiers(), dossierSettings(), dossierConfiguration());
        if (!m_fichiersSettings->note.isEmpty())
            journal(m_fichiersSettings->note);
    }
    return *m_fichiersSettings;
}

QString Environment::cheminRecords() const
{
    return cheminRecordsParDefaut();
}

int Environment::largeurEcranMax() const
{
    int largeur = 0;
    // A 1536 wide screen at ratio 1.25 counts as 1920; fractions round up, so the width is never
    // understated.
    for (const Ecran &e : ecrans())
        largeur = std::max(largeur, int(std::ceil(e.geometrie.width() * e.ratioPixels)));
    return largeur;
}

} // namespace cq
