#include "online/fichiersmiseajour.h"

#include "settings/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace cq
{

namespace
{

#ifdef Q_OS_WIN
    constexpr const char *kSuffixe = ".exe";
#else
    constexpr const char *kSuffixe = "";
#endif

    // Past this many taken names the folder is not worth more tries.
    constexpr int kNumerosEssayes = 1000;
    // Deletions tried in a row: a file just closed may still be held a moment.
    constexpr int kSuppressions = 10;

    bool memeFichier(const QString &a, const QString &b)
    {
        return QFileInfo(a) == QFileInfo(b);
    }

} // namespace

bool FichiersSysteme::existe(const QString &chemin) const
{
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

bool FichiersSysteme::supprime(const QString &chemin)
{
    QFile::remove(chemin);
    return !existe(chemin);
}

bool FichiersSysteme::renomme(const QString &ancien, const QString &nouveau)
{
    return QFile::rename(ancien, nouveau);
}

bool FichiersSysteme::rendExecutable(const QString &chemin)
{
    QFileDevice::Permissions p = QFile::permissions(chemin);
    p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (p & QFileDevice::ReadGroup)
        p |= QFileDevice::ExeGroup;
    if (p & QFileDevice::ReadOther)
        p |= QFileDevice::ExeOther;
    return QFile::setPermissions(chemin, p);
}

bool FichiersSysteme::dossierInscriptible(const QString &dossier) const
{
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral("cq-essai-XXXXXX")));
    return essai.open();
}

bool FichiersSysteme::ecritEntier(const QString &chemin, const QByteArray &contenu, QString &raison)
{
    return remplaceFichier(chemin, contenu, &raison);
}

QString nomFichier(FichierMiseAJour fichier, int numero)
{
    QString nom = QStringLiteral("CQRoyale");
    switch (fichier) {
    case FichierMiseAJour::Executable:
        break;
    case FichierMiseAJour::Telecharge:
        nom += QStringLiteral("New");
        break;
    case FichierMiseAJour::Ancien:
        nom += QStringLiteral("Old");
        break;
    }
    if (numero > 0)
        nom += QString::number(numero);
    return nom + QLatin1String(kSuffixe);
}

QString cheminFichier(const QString &dossier, FichierMiseAJour fichier, int numero)
{
    return QDir(dossier).filePath(nomFichier(fichier, numero));
}

QString libereNom(
    OperationsFichiers &fichiers, const QString &dossier, FichierMiseAJour fichier, const QString &executable)
{
    for (int n = 0; n <= kNumerosEssayes; ++n) {
        const QString chemin = cheminFichier(dossier, fichier, n);
        if (memeFichier(chemin, executable))
            continue;
        if (!fichiers.existe(chemin) || fichiers.supprime(chemin))
            return chemin;
    }
    return QString();
}

void supprimeAncienExecutable(OperationsFichiers &fichiers, const QString &executable)
{
    // A player left with the old name only, after a failed update, runs it.
    const QString ancien = cheminFichier(QFileInfo(executable).absolutePath(), FichierMiseAJour::Ancien);
    if (!memeFichier(ancien, executable))
        fichiers.supprime(ancien);
}

Remplacement remplaceExecutable(OperationsFichiers &fichiers, const QString &dossier,
    const QString &telecharge, const QString &executable)
{
    const QString ancien = libereNom(fichiers, dossier, FichierMiseAJour::Ancien, executable);
    if (ancien.isEmpty())
        return Remplacement::NomIndisponible;
    Remplacement resultat = Remplacement::Fait;
    if (!fichiers.renomme(executable, ancien))
        resultat = Remplacement::RenommageEchoue;
    else if (!fichiers.renomme(telecharge, cheminFichier(dossier, FichierMiseAJour::Executable)))
        resultat = fichiers.renomme(ancien, executable) ? Remplacement::RenommageEchoue
                                                        : Remplacement::OriginalDeplace;
    // The old program still runs: where the system keeps a running file, it
    // survives and start-up deletes it next time. Left at the old name after
    // a failed move back, it is the only program the player has.
    for (int i = 0; i < kSuppressions; ++i) {
        fichiers.supprime(telecharge);
        if (resultat != Remplacement::OriginalDeplace)
            fichiers.supprime(ancien);
    }
    return resultat;
}

} // namespace cq
