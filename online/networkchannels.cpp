#include "online/networkchannels.h"

#include "online/modulereseau.h"
#include "online/replies.h"

#include <QEventLoop>
#include <QTimer>

namespace cq
{

NetworkChannels::NetworkChannels(Fin fin, std::chrono::milliseconds delai, qsizetype taillePageMax)
    : m_fin(std::move(fin))
    , m_delai(delai)
    , m_taillePageMax(taillePageMax)
{
}

NetworkChannels::~NetworkChannels()
{
    // The loads still running end here, and tell nobody.
    abandonneReponse();
    m_envois.clear();
}

void NetworkChannels::ouvre()
{
    if (m_ouvert)
        return;
    m_ouvert = true;
    if (const ModuleReseau *module = moduleReseau())
        m_client.reset(module->creeClient());
    for (const QUrl &adresse : std::exchange(m_envoisEnAttente, {}))
        envoie(adresse);
    if (const auto charge = std::exchange(m_chargeEnAttente, std::nullopt))
        chargeReponse(charge->first, charge->second);
}

std::unique_ptr<ChargementHttp> NetworkChannels::lance(
    const QUrl &adresse, std::function<void()> lisible, std::function<void()> fin)
{
    // Each answer is a fresh look at the server's bests: nothing kept, nothing
    // reused. The network side reads ahead of us without bound unless told:
    // on a busy machine a hostile page could stream hundreds of megabytes
    // before we read. One byte past the limit is all we need to know a page
    // is too long. The whole load, not only a silence, is bounded: a server
    // that trickles its page byte by byte ends like one that never answers.
    DemandeHttp demande;
    demande.adresse = adresse;
    demande.tamponLecture = m_taillePageMax + 1;
    demande.dureeMax = m_delai;
    return m_client->charge(demande, std::move(lisible), std::move(fin));
}

void NetworkChannels::chargeReponse(TypeRequete type, const QUrl &adresse)
{
    abandonneReponse();
    if (!m_ouvert) {
        m_chargeEnAttente = { type, adresse };
        return;
    }
    m_type = type;
    m_page.clear();
    m_tropLongue = false;
    if (!adresse.isValid() || adresse.isEmpty())
        return;
    if (!m_client) {
        // Without the network, the load fails as one that found no server.
        QTimer::singleShot(0, this, [this, numero = m_numero] {
            if (numero == m_numero)
                m_fin(m_type, std::nullopt);
        });
        return;
    }
    m_reponse = lance(
        adresse, [this] { lit(*m_reponse); }, [this] { termine(); });
}

void NetworkChannels::lit(ChargementHttp &reponse)
{
    if (m_tropLongue)
        return;
    m_page += reponse.lit(m_taillePageMax + 1 - m_page.size());
    if (m_page.size() > m_taillePageMax) {
        // Not a page of the score server, whatever it holds: the rest is never
        // fetched, and what came is dropped at once.
        m_tropLongue = true;
        m_page = {};
        reponse.abandonne();
    }
}

void NetworkChannels::termine()
{
    // Ends here, once read to its last byte.
    const std::unique_ptr<ChargementHttp> reponse = std::move(m_reponse);
    if (!reponse)
        return;
    ++m_numero;
    lit(*reponse);
    const bool repondu = !m_tropLongue && !reponse->echoue() && reponse->statut() / 100 == 2;
    const std::optional<QStringList> lignes
        = repondu ? std::optional<QStringList>(LignesReponse(std::exchange(m_page, {}))) : std::nullopt;
    m_page.clear();
    m_fin(m_type, lignes);
}

void NetworkChannels::abandonneReponse()
{
    m_chargeEnAttente.reset();
    ++m_numero;
    m_reponse.reset();
}

void NetworkChannels::envoie(const QUrl &adresse)
{
    if (!m_ouvert) {
        m_envoisEnAttente.append(adresse);
        return;
    }
    if (!adresse.isValid() || adresse.isEmpty() || !m_client)
        return;
    // Nobody reads the answer: it is dropped as it comes rather than kept, and
    // an answer longer than any page of the score server is not fetched on.
    const auto envoi = m_envois.insert(m_envois.end(), nullptr);
    *envoi = lance(
        adresse,
        [envoi, recus = qint64 { 0 }, max = m_taillePageMax]() mutable {
            recus += (*envoi)->saute((*envoi)->disponible());
            if (recus > max)
                (*envoi)->abandonne();
        },
        [this, envoi] {
            m_envois.erase(envoi);
            if (m_envois.empty())
                emit envoisTermines();
        });
}

void NetworkChannels::termineEnvois(std::chrono::milliseconds patience)
{
    if (m_envois.empty())
        return;
    QEventLoop boucle;
    connect(this, &NetworkChannels::envoisTermines, &boucle, &QEventLoop::quit);
    QTimer::singleShot(patience, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace cq
