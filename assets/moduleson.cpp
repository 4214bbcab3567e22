/*
 * Copies the library bytes embedded between two external symbols into a file in memory, or failing
 * that a temporary one, opens it with dlopen and asks its entry point for a table of functions.
 * The table is handed out only when its version matches the one compiled in here. The outcome,
 * good or bad, is kept in a static: moduleSon() gives the same pointer at every call, and
 * decodeWave() goes through it.
 */
#include "assets/moduleson.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>
#include <cstdio>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

// The sound library's bytes, put inside the executable by the build
// (assets/moduleson_octets.S).
extern "C" const char cq_module_son_debut[];
extern "C" const char cq_module_son_fin[];

namespace cq
{

namespace
{

    // dlsym looks this text up literally, so it must match the library's extern "C" function
    // letter for letter.
    constexpr char kEntree[] = "cq_module_son";

    void *chargeDepuis(const QString &chemin)
    {
        // RTLD_NOW resolves the library's functions here, so a missing one fails the load and not
        // a later call; RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
        return dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
    }

    // The library is opened from an anonymous file in memory; where the
    // system has none, from a private temporary file removed at once.
    void *ouvreBibliotheque(QByteArrayView octets, QString &erreur)
    {
        const int fd = memfd_create("cqroyale-son", MFD_CLOEXEC);
        if (fd >= 0) {
            qsizetype ecrit = 0;
            while (ecrit < octets.size()) {
                // A write may take fewer bytes than asked, so the loop resumes where it stopped; a
                // total that stays short skips the load.
                const ssize_t n = ::write(fd, octets.data() + ecrit, size_t(octets.size() - ecrit));
                if (n <= 0)
                    break;
                ecrit += n;
            }
            void *bibliotheque
                = ecrit == octets.size() ? chargeDepuis(QStringLiteral("/proc/self/fd/%1").arg(fd)) : nullptr;
            if (!bibliotheque)
                erreur = QString::fromLocal8Bit(dlerror());
            ::close(fd);
            if (bibliotheque)
                return bibliotheque;
        }
        QTemporaryFile fichier(QDir::tempPath() + QStringLiteral("/cqroyale-son-XXXXXX.so"));
        // dlopen reads the file by its name, so the bytes must have left Qt's buffer first.
        if (!fichier.open() || fichier.write(octets.data(), octets.size()) != octets.size()
            || !fichier.flush())
            return nullptr;
        void *bibliotheque = chargeDepuis(fichier.fileName());
        if (!bibliotheque)
            erreur = QString::fromLocal8Bit(dlerror());
        return bibliotheque;
    }

    const ModuleSon *charge()
    {
        const QByteArrayView octets(cq_module_son_debut, cq_module_son_fin - cq_module_son_debut);
        QString erreur;
        void *bibliotheque = ouvreBibliotheque(octets, erreur);
        using Entree = const ModuleSon *(*)();
        const auto entree = bibliotheque ? reinterpret_cast<Entree>(dlsym(bibliotheque, kEntree)) : nullptr;
        const ModuleSon *module = entree ? entree() : nullptr;
        // The version is compared before any function pointer of the table is used, since another
        // version may lay them out differently.
        if (module && module->version == kVersionModuleSon)
            return module;
        if (module)
            erreur = QStringLiteral("version %1, this game speaks %2")
                         .arg(module->version)
                         .arg(kVersionModuleSon);
        else if (bibliotheque)
            erreur = QStringLiteral("no entry point");
        std::fprintf(
            stderr, "CQRoyale: the sound cannot be loaded, the game stays silent (%s)\n", qPrintable(erreur));
        return nullptr;
    }

} // namespace

const ModuleSon *moduleSon()
{
    // Loaded once, for the whole run; never unloaded.
    static const ModuleSon *const module = charge();
    return module;
}

std::optional<DecodedSound> decodeWave(QByteArrayView wave)
{
    const ModuleSon *module = moduleSon();
    return module ? module->decode(wave) : std::nullopt;
}

} // namespace cq
