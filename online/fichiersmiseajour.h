#pragma once

#include "game/operationsfichiers.h"

#include <QString>

namespace cq
{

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
    Fait, // the new program has the game's name, the old one the old name
    NomIndisponible, // no old name could be freed: nothing was moved
    RenommageEchoue, // a move failed: the running game is back at its own name
    OriginalDeplace, // a move failed and the running game could not be put back
};
struct Echange {
    Remplacement resultat;
    // Where the running game went: the name it takes back if the new one
    // does not start, deleted once it has.
    QString ancien;
};

// Moves the running executable to the old name and the verified download to
// the game's name. When the second move fails the first is undone, so that a
// working executable always keeps its place, and the download is deleted.
Echange remplaceExecutable(OperationsFichiers &fichiers, const QString &dossier, const QString &telecharge,
    const QString &executable);

// Undoes a replacement: the new program leaves the game's name and is
// deleted, and the old one takes its name back. False when the old one
// could not be put back (the new one then keeps the name).
bool remetAncien(
    OperationsFichiers &fichiers, const QString &dossier, const QString &ancien, const QString &executable);

// Deletes a file, trying again a few times: a file just closed, or a program
// just ended, may still be held a moment. False when it stays.
bool supprimeAvecInsistance(OperationsFichiers &fichiers, const QString &chemin);

} // namespace cq
