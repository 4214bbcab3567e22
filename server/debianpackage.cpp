/*
 * Finds the configured package in the download folder and describes it with its size and SHA-256,
 * keeping digests by path in a table that the serving threads share under a mutex.
 */
#include "debianpackage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace cq
{

namespace
{

    struct Empreinte {
        // No real file has size -1, so the blank entry that operator[] adds for a new path never
        // matches.
        qint64 taille = -1;
        QDateTime modifie;
        QByteArray sha256;
    };

    QMutex g_verrou;
    QHash<QString, Empreinte> g_empreintes;

    QByteArray hache(const QString &chemin)
    {
        QFile f(chemin);
        QCryptographicHash h(QCryptographicHash::Sha256);
        if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
            return {};
        return h.result().toHex();
    }

} // namespace

bool nomPaquetValide(const QString &nom)
{
    // There is no slash in the set and the first character is a letter or digit, so "../x.deb" and
    // ".deb" both fail.
    static const QRegularExpression forme(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.+~_-]*\\.deb$"));
    return nom.size() <= 200 && forme.match(nom).hasMatch();
}

QString cheminPaquetDebian(const ServerConfig &config)
{
    return config.debianPackage.isEmpty() ? QString()
                                          : QDir(config.downloadDir).filePath(config.debianPackage);
}

std::optional<PaquetDebian> paquetDebian(const ServerConfig &config)
{
    const QString chemin = cheminPaquetDebian(config);
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile())
        return std::nullopt;
    // Size and time are read before hashing: if the file is replaced meanwhile, the digest is
    // stored under the old stamp, and the next request sees another one and hashes again.
    const qint64 taille = info.size();
    const QDateTime modifie = info.lastModified();
    QByteArray sha256;
    {
        const QMutexLocker verrou(&g_verrou);
        const Empreinte &connue = g_empreintes[chemin];
        if (connue.taille == taille && connue.modifie == modifie)
            sha256 = connue.sha256;
    }
    if (sha256.isEmpty()) {
        // Hashed outside the lock: two threads may both hash a new file once.
        sha256 = hache(chemin);
        if (sha256.isEmpty())
            return std::nullopt;
        const QMutexLocker verrou(&g_verrou);
        g_empreintes[chemin] = { taille, modifie, sha256 };
    }
    return PaquetDebian { config.debianPackage, config.version, taille, sha256 };
}

} // namespace cq
