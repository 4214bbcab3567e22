#pragma once

#include <QObject>
#include <QUrl>
#include <chrono>
#include <memory>

class QIODevice;

namespace cq
{

class ChargementHttp;
class ClientHttp;

// One download over HTTP whose body streams into a device as it comes: a
// notice at the start with the announced size, one at each piece received,
// one at the end. Each transfer has its own client, so nothing of an earlier
// attempt can reach it.
class Transfert : public QObject
{
    Q_OBJECT
public:
    // A server that sends nothing for this long has stalled: the transfer
    // ends with an error.
    static constexpr std::chrono::milliseconds kSilenceMax { 30000 };
    // What the network side may read ahead of the device: a server that
    // sends faster than the window takes never fills the memory.
    static constexpr qint64 kTamponLecture = 256 * 1024;

    // Starts the GET at once; the device stays open for writing until the end.
    Transfert(const QUrl &adresse, QIODevice &destination, QObject *parent = nullptr,
        std::chrono::milliseconds silenceMax = kSilenceMax);
    ~Transfert() override;

    // Ends the transfer; the end notice follows, without error.
    void arrete();

signals:
    // The announced size in bytes, -1 when the server gave none.
    void debut(qint64 taille);
    void progression(qint64 recus);
    // erreur: the server or the network failed, or the device refused the body.
    void termine(bool erreur);

private:
    void commence();
    void ecrit();
    void fin();

    std::unique_ptr<ClientHttp> m_client;
    std::unique_ptr<ChargementHttp> m_reponse;
    QIODevice &m_destination;
    qint64 m_recus = 0;
    bool m_commence = false, m_arrete = false, m_ecritureEchouee = false;
};

} // namespace cq
