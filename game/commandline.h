#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace cq
{

// What the game's command line asks for. Every option has a default, so a
// start without arguments plays exactly as before.
struct LigneCommande {
    enum class Action { Jouer, Aide, Version, Erreur };
    Action action = Action::Jouer;
    // The score server's base address; the game adds "/cqroyale/..." to it.
    QUrl serveur;
    // The help or version text for standard output, or the error for standard error.
    QString texte;
};

// The exit code of a command line the game refuses.
inline constexpr int kSortieLigneCommandeRefusee = 2;

// Reads the arguments as the program received them (its name first), before
// any application object exists: "--help", "--version" and "--server URL";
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
