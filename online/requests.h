#pragma once

#include "game/categories.h"
#include "online/protocole.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace cq
{

// The requests whose answer is read go out on the reply channel, one at a time;
// the kind tells its completion what the page answers. The values are the
// channel's tag, which a request sets before its load starts.
enum class TypeRequete { Aucune = 0, Version = 1, VerificationScore = 2, MeilleurScore = 3 };

// What a best is kept for; the values are the protocol's ("temps_nbcoups").
enum class Critere { Temps = 0, NbCoups = 1 };

// A category with its two options: what a best score belongs to.
struct CategorieScore {
    int nbPions = kCategorieParDefaut.nbPions;
    int nbCouleurs = kCategorieParDefaut.nbCouleurs;
    bool sansTrous = true;
    bool sansDoublons = true;
    friend bool operator==(const CategorieScore &, const CategorieScore &) = default;
};

// A won game as the score check asks about it and the score dialogs file it.
// It is taken when the check is sent: a new game started before the reply
// comes must not lend its clock or its row to the result.
struct PartieGagnee {
    CategorieScore categorie;
    int nbCoups = 0;
    QString temps; // the clock's text, "hh:mm:ss"
    QString partie; // the game record text
};

// A result the score dialog sends: inserted as the first of its category, or
// replacing the stored best.
struct EnvoiScore {
    QString pseudo; // as typed
    QString email; // as typed, possibly empty
    PartieGagnee gagnee;
    Critere critere = Critere::Temps;
    bool insert = false;
};

// Paths with their queries, as kPagesServeur lists them, to put after the
// server's base address. Every value is percent-encoded as UTF-8, so a nickname
// holding "&", "=", "#", "%", "+", blanks or any letter arrives exactly as typed
// and never adds or changes a key. Empty when a number cannot be read (a clock text that is no time).
QByteArray RequeteVersion();
QByteArray RequeteVerificationScore(const PartieGagnee &g);
QByteArray RequeteMeilleurScore(const CategorieScore &c, Critere critere);
QByteArray RequeteScore(const EnvoiScore &e);
QByteArray RequeteTableScores(const QString &lang);

// The server's base address (no trailing slash) followed by a request; an
// empty address for an empty request.
QUrl AdresseRequete(const QUrl &base, const QByteArray &requete);

} // namespace cq
