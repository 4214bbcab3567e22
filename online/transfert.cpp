/*
 * Copies an HTTP body into a device while it arrives. The load's two callbacks drive it: ecrit
 * moves what has come, fin takes the rest and reports the result, and commence makes sure the
 * start notice goes out once. A load that is abandoned still ends through fin.
 */
#include "online/transfert.h"

#include "online/modulereseau.h"

#include <QIODevice>
#include <QTimer>

namespace cq
{

Transfert::Transfert(
    const QUrl &adresse, QIODevice &destination, QObject *parent, std::chrono::milliseconds silenceMax)
    : QObject(parent)
    , m_destination(destination)
{
    const ModuleReseau *module = moduleReseau();
    if (!module) {
        // Deferred, so that the caller can connect to termine first.
        QTimer::singleShot(0, this, [this] { emit termine(true); });
        return;
    }
    m_client.reset(module->creeClient());
    // Always from the network: a cache between the game and its server must
    // never hand out an older program.
    DemandeHttp demande;
    demande.adresse = adresse;
    demande.tamponLecture = kTamponLecture;
    demande.silenceMax = silenceMax;
    m_reponse = m_client->charge(
        demande, [this] { ecrit(); }, [this] { fin(); });
}

// Defined here, where the two classes the header only declares are complete.
Transfert::~Transfert() = default;

void Transfert::arrete()
{
    // Set before the abort, which may run fin at once: the stop must not count as an error.
    m_arrete = true;
    if (m_reponse && m_reponse->enCours())
        m_reponse->abandonne();
}

void Transfert::commence()
{
    if (m_commence)
        return;
    m_commence = true;
    emit debut(m_reponse->tailleAnnoncee());
}

void Transfert::ecrit()
{
    commence();
    // Stopped at its start notice.
    if (m_arrete)
        return;
    const QByteArray morceau = m_reponse->lit(m_reponse->disponible());
    if (m_destination.write(morceau) != morceau.size()) {
        m_ecritureEchouee = true;
        m_reponse->abandonne();
        return;
    }
    m_recus += morceau.size();
    emit progression(m_recus);
}

void Transfert::fin()
{
    if (!m_arrete && !m_ecritureEchouee && m_reponse->disponible() > 0)
        ecrit();
    // An empty body still announces its size.
    if (!m_arrete && !m_reponse->echoue())
        commence();
    const bool erreur = m_ecritureEchouee || (!m_arrete && m_reponse->echoue());
    m_reponse.reset();
    emit termine(erreur);
}

} // namespace cq
