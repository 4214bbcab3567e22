/*
 * Picks the settings file to read and the one to write, which differ only when a run starts from
 * the file beside the executable but must keep its changes in the user's folder.
 */
#include "settings/fichierssettings.h"

#include "game/buildconfig.h"
#include "game/operationsfichiers.h"
#include "settings/inifile.h"

#include <QDir>

namespace cq
{

EmplacementSettings emplacementSettingsDuProgramme()
{
    return kConstruitPourInstaller ? EmplacementSettings::DossierUtilisateur
                                   : EmplacementSettings::PresDeLExecutable;
}

FichiersSettings choisitFichiersSettings(const OperationsFichiers &fichiers, const QString &dossierExecutable,
    const QString &dossierUtilisateur, EmplacementSettings emplacement)
{
    const QString nom = QString::fromLatin1(kNomFichierSettings);
    const QString pres = QDir(dossierExecutable).filePath(nom);
    const bool presDeLExecutable = emplacement == EmplacementSettings::PresDeLExecutable;
    if (presDeLExecutable && fichiers.dossierInscriptible(dossierExecutable))
        return { pres, pres, {} };

    QDir().mkpath(dossierUtilisateur);
    const QString copie = QDir(dossierUtilisateur).filePath(nom);
    // The user's copy wins once it exists. With neither file there, lu is the copy's path too, so
    // a first start reads and writes the same place.
    const QString lu = !fichiers.existe(copie) && fichiers.existe(pres) ? pres : copie;
    QString note;
    // The two parts of the note join up: this one ends in a colon and is completed below by either
    // wording.
    if (presDeLExecutable)
        note = QStringLiteral("the game's folder %1 cannot be written: ")
                   .arg(QDir::toNativeSeparators(dossierExecutable));
    if (lu != copie)
        note += QStringLiteral("settings read from %1, kept in %2")
                    .arg(QDir::toNativeSeparators(lu), QDir::toNativeSeparators(copie));
    else if (presDeLExecutable)
        note += QStringLiteral("settings kept in %1").arg(QDir::toNativeSeparators(copie));
    return { lu, copie, note };
}

} // namespace cq
