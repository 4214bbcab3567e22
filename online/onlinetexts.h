#pragma once

#include <QString>

namespace cq
{

// The texts of the two score dialogs in the five languages, in the order of
// the language number (1 German, 2 English, 3 Spanish, 4 French, 5 Italian).

// The score dialog.
struct TextesScore {
    const char *titreTemps, *titreNbCoups; // types 1 and 3, types 2 and 4
    const char *pseudo, *email, *temps, *nbCoups, *categorie;
    const char *motPions, *motCouleurs, *motDoublons, *motTrous;
    const char *oui, *non, *valider, *annuler;
    const char *erreurPseudo, *erreurEmail;
};

// The best games dialog.
struct TextesParties {
    const char *titre, *pseudo, *email, *temps, *nbCoups, *categorie, *options, *critere, *meilleurScore,
        *partie;
    const char *motPions, *motCouleurs, *sansTrous, *sansDoublons;
    const char *oui, *non, *valider, *annuler;
};

// nullptr outside 1..5: the dialog then keeps its texts.
const TextesScore *textesScore(int indexLangue);
const TextesParties *textesParties(int indexLangue);

// "4 pawns - 6 colors": a category as the best games dialog names it.
QString nomCategorie(const TextesParties &t, int nbPions, int nbCouleurs);

// "Holes: Yes": an option of the score dialog, told as what the game allowed.
QString ligneOption(const char *mot, bool permis, const TextesScore &t);

} // namespace cq
