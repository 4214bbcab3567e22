/*
 * Carries out file operations on the real disk. Replacing a file goes through remplaceFichier,
 * which ecritEntier also uses; the rest are single steps that report failure by their result,
 * without a reason. The two checks on folders and ownership look at the disk at the moment of the
 * call and keep nothing.
 */
#include "game/operationsfichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cq
{

bool remplaceFichier(const QString &path, const QByteArray &contenu, QString *raison)
{
    QSaveFile fichier(path);
    // Takes the reason before cancelling, while it still describes the failed step.
    const auto echec = [&] {
        if (raison)
            *raison = fichier.errorString();
        fichier.cancelWriting();
        return false;
    };
    // A short write counts as a failure too, since the file must hold the whole text.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size())
        return echec();
    return fichier.commit() || echec();
}

bool FichiersSysteme::existe(const QString &chemin) const
{
    // exists() follows links, so one whose target is gone needs the second test to count as a
    // taken name.
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

bool FichiersSysteme::supprime(const QString &chemin)
{
    // The result is ignored because a file already absent is a success; what remains under the
    // name decides.
    QFile::remove(chemin);
    return !existe(chemin);
}

bool FichiersSysteme::renomme(const QString &ancien, const QString &nouveau)
{
    return QFile::rename(ancien, nouveau);
}

std::unique_ptr<QFile> FichiersSysteme::creeExclusif(const QString &chemin)
{
    auto fichier = std::make_unique<QFile>(chemin);
    // The system makes the file only where no name exists, a link's included.
    if (!fichier->open(
            QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return nullptr;
    return fichier;
}

bool FichiersSysteme::dossierInscriptible(const QString &dossier) const
{
    // The file gets a unique name and is removed when essai goes out of scope.
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral("cq-essai-XXXXXX")));
    return essai.open();
}

bool FichiersSysteme::aLuiSeul(const QString &chemin) const
{
    const QFileInfo info(chemin);
#ifdef Q_OS_UNIX
    if (!info.exists() || info.ownerId() != uint(::geteuid()))
        return false;
#endif
    return !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

bool FichiersSysteme::ecritEntier(const QString &chemin, const QByteArray &contenu, QString &raison)
{
    return remplaceFichier(chemin, contenu, &raison);
}

} // namespace cq
