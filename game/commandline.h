#pragma once

#include "game/terminalsolver.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace cq
{

// What the game's command line asks for. Every option has a default, so a
// start without arguments plays exactly as before.
struct LigneCommande {
    // AutoTest: proves that this build starts (see kOptionAutoTest), and plays not.
    // Resoudre: the computer breaks a code hidden on a board on the table,
    // in the terminal (kOptionResoudre), and the window never opens.
    enum class Action { Jouer, Aide, Version, AutoTest, Resoudre, Erreur };
    Action action = Action::Jouer;
    // The score server's base address; the game adds "/cqroyale/..." to it.
    QUrl serveur;
    // Started by an older game's update (kOptionApresMiseAJour).
    bool apresMiseAJour = false;
    // The help or version text for standard output, or the error for standard error.
    QString texte;
    // The category, options and strength of Resoudre.
    TerminalSolve resolution;
};

// The exit code of a command line the game refuses.
inline constexpr int kSortieLigneCommandeRefusee = 2;

// What an update asks of the new executable before it takes the game's
// place: to load its platform offscreen, its pictures and its sounds, and
// exit 0; no window, no network, no settings or records touched.
inline constexpr char kOptionAutoTest[] = "--self-test";
// Given by an update to the new game it starts: once its window is on
// screen, it writes kRapportDemarrage on its standard output, and it leaves
// the old executable to the old game, which waits for that line.
inline constexpr char kOptionApresMiseAJour[] = "--after-update";
inline constexpr char kRapportDemarrage[] = "cqroyale-started";
// The code breaker for a physical board: "--solve [--category 1..6]
// [--repeats] [--holes] [--strength low|medium|strong]".
inline constexpr char kOptionResoudre[] = "--solve";

// Reads the arguments as the program received them (its name first), before
// any application object exists: "--help", "--version", "--server URL",
// "--self-test", "--after-update" and "--solve" with its own options;
// without "--server" the server is serveurParDefaut. Qt's own options
// ("-platform NAME", "-style NAME", "-reverse"...) are passed over: the
// application object takes them when the game plays.
LigneCommande litLigneCommande(const QStringList &arguments, const QString &serveurParDefaut);

// The arguments as the system handed them, decoded as Qt decodes them.
QStringList argumentsDuProgramme(int argc, const char *const argv[]);

// A server's base address from its text: http or https, a host, an optional
// port and path prefix, no query or fragment. Trailing slashes are dropped so
// that "/cqroyale/..." joins it with exactly one. Empty when malformed.
std::optional<QUrl> adresseDeBase(const QString &texte);

} // namespace cq
