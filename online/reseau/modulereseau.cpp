// The game's HTTP loads and local sockets, built as a library of its own and
// carried inside the executable: Qt Network, with the libraries it brings
// (Kerberos, the proxy settings, the resolver), is loaded with the first load
// or the first socket, never before the first frame. Only the entry point
// leaves the library.
#include "online/modulereseau.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace cq
{

namespace
{

    // Wraps one reply for its caller, whose two callbacks run on the reply's own signals. Each
    // method checks the reply first, since it can be deleted before the wrapper: without it there
    // is nothing to read, no announced size, status 0, and the load counts as failed.
    class ChargementQt final : public ChargementHttp
    {
    public:
        ChargementQt(QNetworkReply *reponse, std::function<void()> lisible, std::function<void()> fin)
            : m_reponse(reponse)
        {
            m_liens[0] = QObject::connect(reponse, &QNetworkReply::readyRead, reponse, std::move(lisible));
            m_liens[1] = QObject::connect(reponse, &QNetworkReply::finished, reponse, std::move(fin));
        }
        ~ChargementQt() override
        {
            // Cut before the abort below, which emits finished at once: the end callback would
            // otherwise run into an owner being destroyed.
            for (const QMetaObject::Connection &lien : m_liens)
                QObject::disconnect(lien);
            if (m_reponse) {
                m_reponse->abort();
                // Deleted later, not here, because the wrapper may be destroyed from inside a
                // callback that this very reply's signal is running.
                m_reponse->deleteLater();
            }
        }
        qint64 disponible() const override { return m_reponse ? m_reponse->bytesAvailable() : 0; }
        QByteArray lit(qint64 max) override
        {
            return m_reponse && m_reponse->isOpen() ? m_reponse->read(max) : QByteArray();
        }
        qint64 saute(qint64 max) override
        {
            return m_reponse && m_reponse->isOpen() ? std::max<qint64>(m_reponse->skip(max), 0) : 0;
        }
        void abandonne() override
        {
            if (m_reponse)
                m_reponse->abort();
        }
        bool enCours() const override { return m_reponse && m_reponse->isRunning(); }
        qint64 tailleAnnoncee() const override
        {
            const QVariant taille
                = m_reponse ? m_reponse->header(QNetworkRequest::ContentLengthHeader) : QVariant();
            return taille.isValid() ? taille.toLongLong() : -1;
        }
        int statut() const override
        {
            return m_reponse ? m_reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        }
        // Qt reports HTTP statuses such as 404 as errors too, so a page that was not found counts
        // as failed.
        bool echoue() const override { return !m_reponse || m_reponse->error() != QNetworkReply::NoError; }

    private:
        // Gone with the client that made it.
        QPointer<QNetworkReply> m_reponse;
        QMetaObject::Connection m_liens[2];
    };

    class ClientQt final : public ClientHttp
    {
    public:
        std::unique_ptr<ChargementHttp> charge(
            const DemandeHttp &demande, std::function<void()> lisible, std::function<void()> fin) override
        {
            QNetworkRequest requete(demande.adresse);
            requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
            if (demande.silenceMax.count() > 0)
                requete.setTransferTimeout(int(demande.silenceMax.count()));
            QNetworkReply *reponse = m_client.get(requete);
            // Qt's network thread reads ahead without bound unless told.
            if (demande.tamponLecture > 0)
                reponse->setReadBufferSize(demande.tamponLecture);
            // The silence limit above starts again whenever bytes move, so a server sending one
            // now and then would never reach it; this timer bounds the whole load. As the reply's
            // child it goes away with it.
            if (demande.dureeMax.count() > 0) {
                auto *minuterie = new QTimer(reponse);
                minuterie->setSingleShot(true);
                QObject::connect(minuterie, &QTimer::timeout, reponse, &QNetworkReply::abort);
                minuterie->start(demande.dureeMax);
            }
            return std::make_unique<ChargementQt>(reponse, std::move(lisible), std::move(fin));
        }

    private:
        QNetworkAccessManager m_client;
    };

    // The caller owns the client.
    ClientHttp *creeClient()
    {
        return new ClientQt;
    }

    // What is left before the deadline, held to plafond: with 300 ms left and a step of 1000, the
    // wait gets 300. Never below 0, as a negative wait means no limit to Qt's waitFor functions.
    int resteMs(const QDeadlineTimer &fin, qint64 plafond)
    {
        return int(std::clamp<qint64>(fin.remainingTime(), 0, plafond));
    }

    // Sends one line and blocks for the answer, without an event loop. Connecting and writing each
    // get at most etapeMs, the reading all that is left of patienceMs. Empty when either of the
    // first two steps fails.
    QByteArray demande(const QString &nom, const QByteArray &ligne, qint64 etapeMs, qint64 patienceMs)
    {
        const QDeadlineTimer fin(patienceMs);
        QLocalSocket socket;
        socket.connectToServer(nom);
        if (!socket.waitForConnected(resteMs(fin, etapeMs)))
            return {};
        socket.write(ligne);
        if (!socket.waitForBytesWritten(resteMs(fin, etapeMs)))
            return {};
        // A game still starting answers once its event loop runs; one that
        // ends meanwhile closes the connection.
        QByteArray lu;
        while (!lu.contains('\n') && socket.waitForReadyRead(resteMs(fin, fin.remainingTime())))
            lu += socket.readAll();
        // Without a line feed when the peer closed or the time ran out first, so what was read may
        // be part of an answer or nothing.
        return lu;
    }

    class EcouteQt final : public EcouteLocale
    {
    public:
        EcouteQt(qsizetype longueurMax, std::function<QByteArray(const QByteArray &)> repond)
            : m_longueurMax(longueurMax)
            , m_repond(std::move(repond))
        {
            // Set before listen, which creates the socket with these rights: only the same user
            // may connect.
            m_serveur.setSocketOptions(QLocalServer::UserAccessOption);
            QObject::connect(&m_serveur, &QLocalServer::newConnection, &m_serveur, [this] { accepte(); });
        }
        ~EcouteQt() override { m_serveur.close(); }

        bool ecoute(const QString &nom, QString &erreur)
        {
            // A socket left by a game that crashed would stop the listening:
            // the caller holds the name now.
            QLocalServer::removeServer(nom);
            if (m_serveur.listen(nom))
                return true;
            erreur = m_serveur.errorString();
            return false;
        }

    private:
        void accepte()
        {
            while (QLocalSocket *socket = m_serveur.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    // Waits until a whole line is there or m_longueurMax bytes have come. With a
                    // limit of 100, a client that sends 100 bytes without a line feed is answered
                    // on those 100, so a line without end is not awaited.
                    if (!socket->canReadLine() && socket->bytesAvailable() < m_longueurMax)
                        return;
                    const QByteArray reponse = m_repond(socket->readLine(m_longueurMax));
                    if (!reponse.isEmpty()) {
                        socket->write(reponse);
                        socket->flush();
                    }
                    // Bytes still pending are written before the connection closes; the
                    // disconnected signal then deletes the socket.
                    socket->disconnectFromServer();
                });
            }
        }

        QLocalServer m_serveur;
        qsizetype m_longueurMax;
        std::function<QByteArray(const QByteArray &)> m_repond;
    };

    EcouteLocale *ecoute(const QString &nom, qsizetype longueurMax,
        std::function<QByteArray(const QByteArray &ligne)> repond, QString &erreur)
    {
        auto ecoute = std::make_unique<EcouteQt>(longueurMax, std::move(repond));
        // On success the caller takes over the listener; on failure it is destroyed here and
        // erreur holds the reason.
        return ecoute->ecoute(nom, erreur) ? ecoute.release() : nullptr;
    }

} // namespace

} // namespace cq

extern "C" __attribute__((visibility("default"))) const cq::ModuleReseau *cq_module_reseau()
{
    static const cq::ModuleReseau module { cq::kVersionModuleReseau, &cq::creeClient, &cq::demande,
        &cq::ecoute };
    return &module;
}
