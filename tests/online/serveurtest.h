#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

namespace cq::test
{

// A small HTTP server on loopback that serves fixed bodies by path: with their
// size announced or not (or another size announced), cut short, sent slowly in
// pieces, stalling, or without end.
class ServeurTest : public QObject
{
public:
    struct Reponse {
        QByteArray corps;
        bool tailleAnnoncee = true;
        // The connection closes after this many bytes of the body (-1: all).
        qint64 coupeApres = -1;
        // Sent in pieces of this size, one every 20 ms (0: at once).
        qint64 morceau = 0;
        // After the body (or the part coupeApres leaves), the connection stays
        // open and nothing more comes: a server that stalls.
        bool bloque = false;
        // The size announced in place of the body's (-1: the body's).
        qint64 annonce = -1;
        // Zeros for ever after the body, as fast as the client takes them.
        bool sansFin = false;
        // Runs at each piece sent slowly: a test moves its clock there.
        std::function<void()> aChaqueMorceau = nullptr;
    };

    ServeurTest()
    {
        connect(&m_serveur, &QTcpServer::newConnection, this, &ServeurTest::accepte);
        m_serveur.listen(QHostAddress::LocalHost);
    }
    QUrl adresse() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_serveur.serverPort())); }

    QMap<QByteArray, Reponse> pages;
    QList<QByteArray> demandes;
    // Bytes of body sent without end, over every connection.
    qint64 envoyesSansFin = 0;

private:
    void accepte()
    {
        while (QTcpSocket *s = m_serveur.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { lit(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    }
    void lit(QTcpSocket *s)
    {
        QByteArray &tete = m_tetes[s];
        tete += s->readAll();
        if (!tete.contains("\r\n\r\n"))
            return;
        const QByteArray chemin = tete.split(' ').value(1);
        demandes.append(chemin);
        s->disconnect(this);
        m_tetes.remove(s);
        const auto it = pages.constFind(chemin);
        if (it == pages.constEnd()) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
            s->disconnectFromHost();
            return;
        }
        const Reponse r = *it;
        QByteArray entete = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (r.tailleAnnoncee)
            entete += "Content-Length: " + QByteArray::number(r.annonce < 0 ? r.corps.size() : r.annonce)
                + "\r\n";
        s->write(entete + "\r\n");
        const QByteArray corps = r.coupeApres < 0 ? r.corps : r.corps.left(r.coupeApres);
        if (r.sansFin) {
            // The next piece once the last has gone: the client's reading sets the pace.
            const QByteArray zeros(64 * 1024, '\0');
            connect(s, &QTcpSocket::bytesWritten, s, [this, s, zeros] {
                if (s->bytesToWrite() == 0 && s->state() == QAbstractSocket::ConnectedState) {
                    s->write(zeros);
                    envoyesSansFin += zeros.size();
                }
            });
            s->write(corps + zeros);
            envoyesSansFin += zeros.size();
            return;
        }
        if (r.morceau <= 0) {
            s->write(corps);
            if (!r.bloque)
                s->disconnectFromHost();
            return;
        }
        auto *minuterie = new QTimer(s);
        auto position = std::make_shared<qint64>(0);
        QPointer<QTcpSocket> socket(s);
        connect(minuterie, &QTimer::timeout, s, [socket, minuterie, corps, position, r] {
            socket->write(corps.mid(*position, r.morceau));
            *position += r.morceau;
            if (r.aChaqueMorceau)
                r.aChaqueMorceau();
            if (*position >= corps.size()) {
                minuterie->stop();
                if (!r.bloque)
                    socket->disconnectFromHost();
            }
        });
        minuterie->start(20);
    }

    QTcpServer m_serveur;
    QMap<QTcpSocket *, QByteArray> m_tetes;
};

} // namespace cq::test
