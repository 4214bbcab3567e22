#pragma once

#include "game/gamemodel.h"
#include "ui/langues.h"

#include <QString>

namespace cq
{

// The texts of the five languages, each table in the order of kLangues.

// Control column captions and hover help.
struct TextesControles {
    const char *essai, *temps;
    const char *aideValider, *aideJouer, *aideArreter, *aideOptions, *aideChoixJeu, *aideQuitter;
};

// Menu captions.
struct TextesMenu {
    const char *aide, *affichage, *plateauComplet, *meilleursScores, *parties, *nouvelleVersion, *telecharger;
};

// Panel titles.
struct TextesTitres {
    const char *choixJeu, *optionsJeu, *langage, *aPropos;
};

// The game choice rows' two words, and the options panel's rows in row order
// (no holes, no duplicates, no sound, the second peg set).
struct TextesChoix {
    const char *pions, *couleurs;
    const char *options[4];
};

// The about panel's links.
struct TextesAPropos {
    const char *contact, *siteWeb, *telecharger;
};

// The message panel.
struct TextesMessage {
    const char *titreConfirmation, *changementLigne1, *changementLigne2, *abandon;
    const char *titreGagne, *gagneAvant, *gagneApres, *tempsAvant, *titrePerdu;
};

// nullptr outside 1..5: the screens then keep what they show.
const Langue *langue(int indexLangue);
const TextesControles *textesControles(int indexLangue);
const TextesMenu *textesMenu(int indexLangue);
const TextesTitres *textesTitres(int indexLangue);
const TextesMessage *textesMessage(int indexLangue);
const TextesChoix *textesChoix(int indexLangue);
const TextesAPropos *textesAPropos(int indexLangue);

// Row 1..6 of the game choice panel: "4 pions - 6 couleurs". Outside 1..5 the
// row keeps its numbers with empty words.
QString texteChoixJeu(int indexLangue, int indexJeu);

// The rules and how to play, lines apart by single line breaks; empty outside 1..5.
QString texteAide(int indexLangue);

// The about panel's version line: the product and version, then the release
// date as the player's short date format writes it.
QString texteVersionAPropos(const QString &dateSortie);

// The language chosen at the first start from the system's two-letter code
// (a prefix in capitals); English for any other.
int langueDepuisSysteme(const QString &codeSysteme);

// The end-of-game texts, with the line break between the two lines of a win.
QString texteGagne(int indexLangue, int tour, const QString &temps);
QString textePerdu(int indexLangue, const QString &temps);
QString texteConfirmation(int indexLangue, TypeMessage kind);

} // namespace cq
