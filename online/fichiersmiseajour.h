#pragma once

#include <QByteArray>
#include <QString>

namespace cq
{

// The file operations of an update, of the clean-up at start-up and of the
// settings file written at close. Tests put their own in to make any of them
// fail: for the super-user, permissions stop nothing.
class OperationsFichiers
{
public:
    virtual ~OperationsFichiers() = default;
    virtual bool existe(const QString &chemin) const = 0;
    // True when no file is left under that name.
    virtual bool supprime(const QString &chemin) = 0;
    // Refused when a file already has the new name.
    virtual bool renomme(const QString &ancien, const QString &nouveau) = 0;
    // Execute permission wherever the file may be read.
    virtual bool rendExecutable(const QString &chemin) = 0;
    // Whether files can be made in the folder: a real file tells, not the
    // permission bits.
    virtual bool dossierInscriptible(const QString &dossier) const = 0;
    // The file holds exactly this text afterwards, or, when that fails, the
    // text it held before: never a part of either. On failure raison holds
    // the system's reason.
    virtual bool ecritEntier(const QString &chemin, const QByteArray &contenu, QString &raison) = 0;
};

class FichiersSysteme : public OperationsFichiers
{
public:
    bool existe(const QString &chemin) const override;
    bool supprime(const QString &chemin) override;
    bool renomme(const QString &ancien, const QString &nouveau) override;
    bool rendExecutable(const QString &chemin) override;
    bool dossierInscriptible(const QString &dossier) const override;
    bool ecritEntier(const QString &chemin, const QByteArray &contenu, QString &raison) override;
};

// The names of an update's files, beside the executable: the game itself, the
// file that receives the download and the name the running game moves to.
// The system's executables carry no ".exe" here; the server keeps its name.
enum class FichierMiseAJour { Executable, Telecharge, Ancien };
QString nomFichier(FichierMiseAJour fichier, int numero = 0);
QString cheminFichier(const QString &dossier, FichierMiseAJour fichier, int numero = 0);

// A name of that kind with no file left on it: the plain name, else the
// numbered ones in turn; a file in the way is deleted, and when it cannot be,
// the next number is tried. The running program (executable) is never one of
// them. Empty when a long run of names all stay taken.
QString libereNom(OperationsFichiers &fichiers, const QString &dossier, FichierMiseAJour fichier,
    const QString &executable);

// The executable an update left behind, deleted at start-up unless it is the
// one running; a failure changes nothing.
void supprimeAncienExecutable(OperationsFichiers &fichiers, const QString &executable);

enum class Remplacement {
    Fait, // the new program has the game's name, the old one is gone or at the old name
    NomIndisponible, // no old name could be freed: nothing was moved
    RenommageEchoue, // a move failed: the running game is back at its own name
    OriginalDeplace, // a move failed and the running game could not be put back
};

// Moves the running executable to the old name and the verified download to
// the game's name. When the second move fails the first is undone, so that a
// working executable always keeps its place. Then the download's name and the
// old one are cleared.
Remplacement remplaceExecutable(OperationsFichiers &fichiers, const QString &dossier,
    const QString &telecharge, const QString &executable);

} // namespace cq
