#include "online/networkchannels.h"

#include "online/replies.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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
    abandonneReponse();
    // The loads still running end with the manager, and tell nobody.
    if (m_manager) {
        for (QNetworkReply *reply : m_manager->findChildren<QNetworkReply *>())
            reply->disconnect(this);
    }
}

void NetworkChannels::ouvre()
{
    if (m_ouvert)
        return;
    m_ouvert = true;
    m_manager = std::make_unique<QNetworkAccessManager>();
    for (const QUrl &adresse : std::exchange(m_envoisEnAttente, {}))
        envoie(adresse);
    if (const auto charge = std::exchange(m_chargeEnAttente, std::nullopt))
        chargeReponse(charge->first, charge->second);
}

QNetworkReply *NetworkChannels::lance(const QUrl &adresse)
{
    QNetworkRequest request(adresse);
    // Each answer is a fresh look at the server's bests: nothing kept, nothing reused.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = m_manager->get(request);
    // Qt's network thread reads ahead of us without bound unless told: on a
    // busy machine a hostile page could stream hundreds of megabytes before
    // the first readyRead reaches us. One byte past the limit is all we need
    // to know a page is too long.
    reply->setReadBufferSize(m_taillePageMax + 1);
    // The whole load, not only a silence, is bounded: a server that trickles
    // its page byte by byte ends like one that never answers.
    auto *minuterie = new QTimer(reply);
    minuterie->setSingleShot(true);
    connect(minuterie, &QTimer::timeout, reply, &QNetworkReply::abort);
    minuterie->start(m_delai);
    return reply;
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
    QNetworkReply *reply = lance(adresse);
    m_reponse = reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { lit(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { termine(reply); });
}

void NetworkChannels::lit(QNetworkReply *reply)
{
    // An aborted load has nothing left to read.
    if (reply != m_reponse || m_tropLongue || !reply->isOpen())
        return;
    m_page += reply->read(m_taillePageMax + 1 - m_page.size());
    if (m_page.size() > m_taillePageMax) {
        // Not a page of the score server, whatever it holds: the rest is never
        // fetched, and what came is dropped at once.
        m_tropLongue = true;
        m_page = {};
        reply->abort();
    }
}

void NetworkChannels::termine(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reponse)
        return;
    lit(reply);
    m_reponse = nullptr;
    const int statut = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool repondu = !m_tropLongue && reply->error() == QNetworkReply::NoError && statut / 100 == 2;
    const std::optional<QStringList> lignes
        = repondu ? std::optional<QStringList>(LignesReponse(std::exchange(m_page, {}))) : std::nullopt;
    m_page.clear();
    m_fin(m_type, lignes);
}

void NetworkChannels::abandonneReponse()
{
    m_chargeEnAttente.reset();
    if (QNetworkReply *ancienne = m_reponse) {
        m_reponse = nullptr;
        ancienne->disconnect(this);
        ancienne->abort();
        ancienne->deleteLater();
    }
}

void NetworkChannels::envoie(const QUrl &adresse)
{
    if (!m_ouvert) {
        m_envoisEnAttente.append(adresse);
        return;
    }
    if (!adresse.isValid() || adresse.isEmpty())
        return;
    QNetworkReply *reply = lance(adresse);
    ++m_envoisEnCours;
    // Nobody reads the answer: it is dropped as it comes rather than kept, and
    // an answer longer than any page of the score server is not fetched on.
    connect(reply, &QNetworkReply::readyRead, reply,
        [reply, recus = qint64 { 0 }, max = m_taillePageMax]() mutable {
            recus += reply->skip(reply->bytesAvailable());
            if (recus > max)
                reply->abort();
        });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (--m_envoisEnCours == 0)
            emit envoisTermines();
    });
}

void NetworkChannels::termineEnvois(std::chrono::milliseconds patience)
{
    if (m_envoisEnCours == 0)
        return;
    QEventLoop boucle;
    connect(this, &NetworkChannels::envoisTermines, &boucle, &QEventLoop::quit);
    QTimer::singleShot(patience, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace cq
