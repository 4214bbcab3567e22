#pragma once

#include "online/requests.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace cq
{

class ChargementHttp;
class ClientHttp;

// The score server's two channels over HTTP: the reply channel, one load at a
// time whose page comes back as lines, and the send channel, whose loads run
// side by side and are never read. A load that fails or hangs, and a page
// longer than any the score server writes, end as no answer; without the
// network library, every load does.
class NetworkChannels : public QObject
{
    Q_OBJECT
public:
    using Fin = std::function<void(TypeRequete type, const std::optional<QStringList> &lignes)>;
    static constexpr std::chrono::milliseconds kDelaiReponse { 15000 };
    static constexpr qsizetype kTaillePageMax = 64 * 1024;

    explicit NetworkChannels(
        Fin fin, std::chrono::milliseconds delai = kDelaiReponse, qsizetype taillePageMax = kTaillePageMax);
    ~NetworkChannels() override;

    // Loads wait until this call; it starts those that waited.
    void ouvre();
    void chargeReponse(TypeRequete type, const QUrl &adresse);
    void envoie(const QUrl &adresse);
    // Lets the sends still running finish, for at most this long: a result
    // filed just before the game closes still reaches the server.
    void termineEnvois(std::chrono::milliseconds patience);

signals:
    void envoisTermines();

private:
    std::unique_ptr<ChargementHttp> lance(
        const QUrl &adresse, std::function<void()> lisible, std::function<void()> fin);
    void lit(ChargementHttp &reponse);
    void termine();
    void abandonneReponse();

    Fin m_fin;
    std::chrono::milliseconds m_delai;
    qsizetype m_taillePageMax;
    // Made at ouvre(); none when the network library cannot be loaded.
    std::unique_ptr<ClientHttp> m_client;
    bool m_ouvert = false;
    // The reply channel's one load: its kind, and the page read so far.
    std::unique_ptr<ChargementHttp> m_reponse;
    TypeRequete m_type = TypeRequete::Aucune;
    QByteArray m_page;
    bool m_tropLongue = false;
    // Counts the reply channel's loads: an end told later belongs to one.
    int m_numero = 0;
    // What waits for ouvre().
    std::optional<std::pair<TypeRequete, QUrl>> m_chargeEnAttente;
    QList<QUrl> m_envoisEnAttente;
    std::list<std::unique_ptr<ChargementHttp>> m_envois;
};

} // namespace cq
