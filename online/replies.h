#pragma once

#include "online/requests.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cq
{

// The lines of a page as the server sent it (UTF-8; "\r\n" or "\n" ends a line).
QStringList LignesReponse(const QByteArray &page);

// The four score dialogs a won game may open; the values are the dialog's TypeScore.
enum class TypeScore { MeilleurTemps = 1, MeilleurNbCoups = 2, PremierTemps = 3, PremierNbCoups = 4 };

struct DialogueScore {
    TypeScore type;
    bool insert; // the first of its category: inserted; else it replaces the stored best
    friend bool operator==(const DialogueScore &, const DialogueScore &) = default;
};

// The score check's reply read for its markers: one dialog per record the
// game makes, in the order they open (best time, best tries, first time,
// first tries); none for a page without a marker.
std::vector<DialogueScore> DialoguesVerification(const QStringList &lignes);

// The criterion a dialog files its result under.
Critere critereDe(TypeScore type);

// The six fields of a best score line.
struct MeilleurScore {
    QString PseudoStr, EmailStr, DateStr, TempsStr, NbCoupsStr, PartieStr;
};

// Splits the best score line: each field is the text after the first "=" of
// its own "<br>"-separated piece, so a nickname holding "=" shifts nothing;
// the record, last, is trimmed. A missing piece gives an empty field.
MeilleurScore DecodeMeilleurScore(const QString &ligne);

// The best score reply: the first line holding "meilleurscoretrouve" decoded,
// and whether a line said there is none. A page with both markers shows none.
struct ReponseMeilleurScore {
    std::optional<MeilleurScore> trouve;
    bool aucun = false;
};
ReponseMeilleurScore LitReponseMeilleurScore(const QStringList &lignes);

// A decimal integer as the replies write their numbers ("-" or not, then the
// digits, nothing around them); nullopt for anything else or beyond an int.
std::optional<int> LitEntier(const QString &texte);

} // namespace cq
