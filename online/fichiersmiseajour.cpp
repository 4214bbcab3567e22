#include "online/fichiersmiseajour.h"

#include <QDir>
#include <QFileInfo>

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

Echange remplaceExecutable(OperationsFichiers &fichiers, const QString &dossier, const QString &telecharge,
    const QString &executable)
{
    const QString ancien = libereNom(fichiers, dossier, FichierMiseAJour::Ancien, executable);
    Remplacement resultat = Remplacement::Fait;
    if (ancien.isEmpty())
        resultat = Remplacement::NomIndisponible;
    else if (!fichiers.renomme(executable, ancien))
        resultat = Remplacement::RenommageEchoue;
    else if (!fichiers.renomme(telecharge, cheminFichier(dossier, FichierMiseAJour::Executable)))
        resultat = fichiers.renomme(ancien, executable) ? Remplacement::RenommageEchoue
                                                        : Remplacement::OriginalDeplace;
    if (resultat != Remplacement::Fait)
        supprimeAvecInsistance(fichiers, telecharge);
    return { resultat, resultat == Remplacement::Fait ? ancien : QString() };
}

bool remetAncien(
    OperationsFichiers &fichiers, const QString &dossier, const QString &ancien, const QString &executable)
{
    // The new program steps aside under a free name rather than being deleted
    // first: when the old one cannot come back, the new one returns.
    const QString ecarte = libereNom(fichiers, dossier, FichierMiseAJour::Telecharge, ancien);
    if (ecarte.isEmpty() || !fichiers.renomme(executable, ecarte))
        return false;
    if (!fichiers.renomme(ancien, executable)) {
        fichiers.renomme(ecarte, executable);
        return false;
    }
    supprimeAvecInsistance(fichiers, ecarte);
    return true;
}

bool supprimeAvecInsistance(OperationsFichiers &fichiers, const QString &chemin)
{
    for (int i = 0; i < kSuppressions; ++i) {
        if (fichiers.supprime(chemin))
            return true;
    }
    return false;
}

} // namespace cq
