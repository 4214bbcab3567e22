/*
 * Turns bytes held in memory into a callable address, in steps that each pass failure up as null.
 * The bytes go to a descriptor or a temporary file, since dlopen wants a path, and the entry name
 * is then looked up in the loaded library. The error text means something only when the result is
 * null: a failed first attempt may leave its message behind a successful second one.
 */
#include "game/moduleembarque.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace cq
{

namespace
{

    void *chargeDepuis(const QString &chemin, QString &erreur)
    {
        // RTLD_NOW makes an unresolved symbol fail here, with a message, rather than at a later
        // call.
        void *bibliotheque = dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque)
            erreur = QString::fromLocal8Bit(dlerror());
        return bibliotheque;
    }

    bool ecritTout(int fd, QByteArrayView octets)
    {
        qsizetype ecrit = 0;
        while (ecrit < octets.size()) {
            // A write may take only part: of 10 bytes, if 6 go, the next pass sends 4 from offset
            // 6.
            const ssize_t n = ::write(fd, octets.data() + ecrit, size_t(octets.size() - ecrit));
            if (n <= 0)
                return false;
            ecrit += n;
        }
        return true;
    }

    void *ouvreBibliotheque(QByteArrayView octets, const char *nom, QString &erreur)
    {
        const int fd = memfd_create(nom, MFD_CLOEXEC);
        if (fd >= 0) {
            void *bibliotheque = ecritTout(fd, octets)
                ? chargeDepuis(QStringLiteral("/proc/self/fd/%1").arg(fd), erreur)
                : nullptr;
            ::close(fd);
            // The loaded library keeps its own mapping, so closing the descriptor does not disturb
            // it.
            if (bibliotheque)
                return bibliotheque;
        }
        QTemporaryFile fichier(
            QDir::tempPath() + QLatin1Char('/') + QString::fromLatin1(nom) + QStringLiteral("-XXXXXX.so"));
        // Without the flush, the tail could still sit in Qt's buffer when dlopen reads the file by
        // name.
        if (!fichier.open() || fichier.write(octets.data(), octets.size()) != octets.size()
            || !fichier.flush()) {
            erreur = fichier.errorString();
            return nullptr;
        }
        return chargeDepuis(fichier.fileName(), erreur);
    }

} // namespace

void *entreeModuleEmbarque(QByteArrayView octets, const char *nom, const char *entree, QString &erreur)
{
    void *bibliotheque = ouvreBibliotheque(octets, nom, erreur);
    if (!bibliotheque)
        return nullptr;
    void *point = dlsym(bibliotheque, entree);
    if (!point)
        erreur = QStringLiteral("no entry point");
    return point;
}

void signaleModuleAbsent(const char *sansLui, const QString &erreur)
{
    std::fprintf(stderr, "CQRoyale: %s (%s)\n", sansLui, qPrintable(erreur));
}

} // namespace cq
