#pragma once

#include <QString>

namespace cq
{

class OperationsFichiers;

// Where the settings file is kept: beside the executable, or in the user's
// configuration folder.
enum class EmplacementSettings { PresDeLExecutable, DossierUtilisateur };

// This build's choice: a game built to be installed into the system's folders
// must never write beside its executable, whatever that folder's permissions.
EmplacementSettings emplacementSettingsDuProgramme();

// The settings file a run reads at start and the one it writes at close.
struct FichiersSettings {
    QString lu; // may not exist yet: a first start
    QString ecrit;
    // What the player's terminal is told of the choice; empty when the file is
    // simply where the build keeps it.
    QString note;
    bool operator==(const FichiersSettings &) const = default;
};

// Beside the executable when that is the build's place and its folder can be
// written. Otherwise the user's configuration folder keeps the settings (it is
// made when missing); until it holds a copy of its own, the file beside the
// executable is read, so that a game unpacked into a folder the player cannot
// write starts from the settings left there, and from then on from its copy.
FichiersSettings choisitFichiersSettings(const OperationsFichiers &fichiers, const QString &dossierExecutable,
    const QString &dossierUtilisateur, EmplacementSettings emplacement = emplacementSettingsDuProgramme());

} // namespace cq
