#include "environment/instanceunique.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <algorithm>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cq
{

namespace
{

    // The whole exchange: a line asking, a line answering.
    constexpr char kDemande[] = "premier-plan\n";
    constexpr char kReponse[] = "ok\n";
    // Between two tries while the game holding the file starts or closes.
    constexpr unsigned long kPauseMs = 50;
    // A connection to a game that is up is made at once.
    constexpr qint64 kConnexionMs = 1000;
    // A lock names its game once written, a moment after it is made: an
    // empty one older than this was left by a game stopped in between.
    constexpr qint64 kEcritureVerrouMs = 1000;

    bool verrouSansJeu(const QLockFile &verrou)
    {
        qint64 processus = 0;
        QString hote, programme;
        if (verrou.getLockInfo(&processus, &hote, &programme))
            return false;
        const QFileInfo fichier(verrou.fileName());
        return fichier.exists()
            && std::abs(fichier.lastModified().msecsTo(QDateTime::currentDateTime())) > kEcritureVerrouMs;
    }

    // The same file by whatever path it was reached.
    QString cheminNormal(const QString &chemin)
    {
        const QFileInfo info(chemin);
        const QString dossier = QFileInfo(info.absolutePath()).canonicalFilePath();
        return QDir(dossier.isEmpty() ? info.absolutePath() : dossier).filePath(info.fileName());
    }

    int resteMs(const QDeadlineTimer &fin, qint64 plafond)
    {
        return int(std::clamp<qint64>(fin.remainingTime(), 0, plafond));
    }

    // Asks the game listening on that name to come to the front: true once it said so.
    bool demandePremierPlan(const QString &nom, const QDeadlineTimer &fin)
    {
        QLocalSocket socket;
        socket.connectToServer(nom);
        if (!socket.waitForConnected(resteMs(fin, kConnexionMs)))
            return false;
        socket.write(kDemande);
        if (!socket.waitForBytesWritten(resteMs(fin, kConnexionMs)))
            return false;
        // A game still starting answers once its event loop runs; one that
        // ends meanwhile closes the connection.
        QByteArray lu;
        while (!lu.contains('\n') && socket.waitForReadyRead(resteMs(fin, fin.remainingTime())))
            lu += socket.readAll();
        return lu == kReponse;
    }

} // namespace

QString cheminVerrou(const QString &cheminSettings)
{
    return cheminNormal(cheminSettings) + QStringLiteral(".lock");
}

QString nomServeurLocal(const QString &cheminSettings)
{
    const QByteArray empreinte
        = QCryptographicHash::hash(cheminNormal(cheminSettings).toUtf8(), QCryptographicHash::Sha256).toHex();
    // Each user has sockets of their own, even on a file two of them share.
    QString utilisateur;
#ifdef Q_OS_UNIX
    utilisateur = QString::number(::getuid());
#endif
    return QStringLiteral("CQRoyale-%1-%2").arg(utilisateur, QString::fromLatin1(empreinte.left(24)));
}

InstanceUnique::InstanceUnique(std::function<void()> appel)
    : m_appel(std::move(appel))
{
}

InstanceUnique::~InstanceUnique()
{
    libere();
}

InstanceUnique::Resultat InstanceUnique::reserve(
    const QString &cheminSettings, std::chrono::milliseconds patience)
{
    libere();
    m_raison.clear();
    const QString nom = nomServeurLocal(cheminSettings);
    auto verrou = std::make_unique<QLockFile>(cheminVerrou(cheminSettings));
    // A game runs for hours: only a lock whose process is gone is stale.
    verrou->setStaleLockTime(0);
    const QDeadlineTimer fin(patience);
    for (;;) {
        if (verrou->tryLock(0)) {
            m_verrou = std::move(verrou);
            m_nom = nom;
            return Resultat::Obtenue;
        }
        if (verrou->error() != QLockFile::LockFailedError) {
            m_raison
                = QStringLiteral("no lock file can be made at %1: the game does not check for another one")
                      .arg(QDir::toNativeSeparators(verrou->fileName()));
            return Resultat::SansVerrou;
        }
        if (demandePremierPlan(nom, fin))
            return Resultat::AutreJeuAuPremierPlan;
        // Taken over only when no living game holds it.
        if (verrouSansJeu(*verrou) && verrou->removeStaleLockFile())
            continue;
        if (fin.hasExpired()) {
            qint64 processus = 0;
            QString hote, programme;
            verrou->getLockInfo(&processus, &hote, &programme);
            m_raison = QStringLiteral("the game of process %1 on %2 holds %3 and does not answer")
                           .arg(processus)
                           .arg(hote, QDir::toNativeSeparators(verrou->fileName()));
            return Resultat::AutreJeuMuet;
        }
        QThread::msleep(kPauseMs);
    }
}

bool InstanceUnique::ecouteDemarrages()
{
    if (!m_verrou)
        return true;
    if (m_serveur)
        return m_serveur->isListening();
    m_serveur = new QLocalServer(this);
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_serveur, &QLocalServer::newConnection, this, &InstanceUnique::repond);
    // A socket left by a game that crashed would stop the listening; the lock
    // says that name is ours now.
    QLocalServer::removeServer(m_nom);
    if (m_serveur->listen(m_nom))
        return true;
    m_raison
        = QStringLiteral("a later start cannot reach the game (%1): %2").arg(m_nom, m_serveur->errorString());
    return false;
}

void InstanceUnique::repond()
{
    while (QLocalSocket *socket = m_serveur->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() < qint64(sizeof kDemande))
                return;
            const bool demande = socket->readLine(sizeof kDemande) == kDemande;
            if (demande)
                socket->write(kReponse);
            socket->disconnectFromServer();
            // Answered first: the start that asked is free to leave at once.
            if (demande && m_appel)
                m_appel();
        });
    }
}

void InstanceUnique::libere()
{
    if (m_serveur) {
        m_serveur->close();
        m_serveur->deleteLater();
        m_serveur = nullptr;
    }
    m_verrou.reset();
    m_nom.clear();
}

} // namespace cq
