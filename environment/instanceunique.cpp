#include "environment/instanceunique.h"

#include "online/modulereseau.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

    enum class Prise { Prise, Tenue, Impossible };

    // Holds the lock file at that path, made when missing. The hold is the
    // system's, on the open file: a game that ends, even killed, lets it go.
    // A game letting the file go removes it while still holding it, so the
    // hold counts only once the path still names the file held.
    Prise prendVerrou(const QByteArray &chemin, int &fd, QString &erreur)
    {
        for (;;) {
            const int ouvert = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (ouvert < 0) {
                if (errno == EINTR)
                    continue;
                erreur = QString::fromLocal8Bit(std::strerror(errno));
                return Prise::Impossible;
            }
            if (::flock(ouvert, LOCK_EX | LOCK_NB) != 0) {
                const int cause = errno;
                ::close(ouvert);
                if (cause == EINTR)
                    continue;
                if (cause == EWOULDBLOCK)
                    return Prise::Tenue;
                erreur = QString::fromLocal8Bit(std::strerror(cause));
                return Prise::Impossible;
            }
            struct stat tenu, nomme;
            if (::fstat(ouvert, &tenu) == 0 && ::stat(chemin.constData(), &nomme) == 0
                && tenu.st_dev == nomme.st_dev && tenu.st_ino == nomme.st_ino) {
                fd = ouvert;
                return Prise::Prise;
            }
            // Removed by the game that let it go: the lock is the file made next.
            ::close(ouvert);
        }
    }

    // What the lock says of its game, in the lines a lock of the game has
    // always had: the process, the program and the machine.
    void ecritNom(int fd)
    {
        const QByteArray nom = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
            + '\n';
        if (::ftruncate(fd, 0) != 0)
            return;
        qsizetype ecrit = 0;
        while (ecrit < nom.size()) {
            const ssize_t n = ::pwrite(fd, nom.constData() + ecrit, size_t(nom.size() - ecrit), off_t(ecrit));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            ecrit += n;
        }
    }

    // The process and the machine a lock names, as far as it names them.
    std::pair<qint64, QString> nomDuVerrou(const QString &chemin)
    {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return { 0, {} };
        const QList<QByteArray> lignes = fichier.read(4096).split('\n');
        return { lignes.value(0).toLongLong(), QString::fromUtf8(lignes.value(2)) };
    }

    // The same file by whatever path it was reached.
    QString cheminNormal(const QString &chemin)
    {
        const QFileInfo info(chemin);
        const QString dossier = QFileInfo(info.absolutePath()).canonicalFilePath();
        return QDir(dossier.isEmpty() ? info.absolutePath() : dossier).filePath(info.fileName());
    }

    // Asks the game listening on that name to come to the front: true once it said so.
    bool demandePremierPlan(const QString &nom, const QDeadlineTimer &fin)
    {
        const ModuleReseau *module = moduleReseau();
        return module && module->demande(nom, kDemande, kConnexionMs, fin.remainingTime()) == kReponse;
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
    const QString chemin = cheminVerrou(cheminSettings);
    const QByteArray cheminLocal = QFile::encodeName(chemin);
    const QDeadlineTimer fin(patience);
    for (;;) {
        int fd = -1;
        QString erreur;
        switch (prendVerrou(cheminLocal, fd, erreur)) {
        case Prise::Prise:
            ecritNom(fd);
            m_verrou = fd;
            m_cheminVerrou = chemin;
            m_nom = nom;
            return Resultat::Obtenue;
        case Prise::Impossible:
            m_raison = QStringLiteral(
                "no lock file can be made at %1 (%2): the game does not check for another one")
                           .arg(QDir::toNativeSeparators(chemin), erreur);
            return Resultat::SansVerrou;
        case Prise::Tenue:
            break;
        }
        if (demandePremierPlan(nom, fin))
            return Resultat::AutreJeuAuPremierPlan;
        if (fin.hasExpired()) {
            const auto [processus, hote] = nomDuVerrou(chemin);
            m_raison = QStringLiteral("the game of process %1 on %2 holds %3 and does not answer")
                           .arg(processus)
                           .arg(hote, QDir::toNativeSeparators(chemin));
            return Resultat::AutreJeuMuet;
        }
        QThread::msleep(kPauseMs);
    }
}

bool InstanceUnique::ecouteDemarrages()
{
    if (m_verrou < 0 || m_ecoute)
        return true;
    const ModuleReseau *module = moduleReseau();
    if (!module) {
        m_raison = QStringLiteral("a later start cannot reach the game (%1): the network cannot be loaded")
                       .arg(m_nom);
        return false;
    }
    QString erreur;
    m_ecoute.reset(module->ecoute(
        m_nom, qsizetype(sizeof kDemande),
        [this](const QByteArray &ligne) {
            if (ligne != kDemande)
                return QByteArray();
            // Answered first: the start that asked is free to leave at once.
            QTimer::singleShot(0, this, [this] {
                if (m_appel)
                    m_appel();
            });
            return QByteArray(kReponse);
        },
        erreur));
    if (m_ecoute)
        return true;
    m_raison = QStringLiteral("a later start cannot reach the game (%1): %2").arg(m_nom, erreur);
    return false;
}

void InstanceUnique::libere()
{
    m_ecoute.reset();
    if (m_verrou >= 0) {
        // Removed while still held: a start that opened it meanwhile finds
        // the path no longer names it, and makes the next one.
        ::unlink(QFile::encodeName(m_cheminVerrou).constData());
        ::close(m_verrou);
        m_verrou = -1;
        m_cheminVerrou.clear();
    }
    m_nom.clear();
}

} // namespace cq
