#pragma once

namespace cq
{

// The texts of the game's own additions (keyboard play aside, which has none),
// in the five languages, by the stored language number like the others.
struct TextesExtra {
    // The display menu's three items.
    const char *indice, *records, *marques;
    // The records dialog: its title, the table's columns, the chart and its button.
    const char *titreRecords;
    const char *categorie, *options, *parties, *gagnees, *meilleurTemps, *meilleursEssais, *moyenneEssais;
    const char *sansTrous, *sansDoublons, *assistees, *aucuneOption;
    const char *graphique, *essais, *aucunePartie, *fermer;
    // Said at close when the settings file could not be written; %1 is its path,
    // on a line of its own so that a long one wraps apart from the words.
    const char *partieNonEnregistree;
    // The computer breaking the player's code: the display menu's items, the
    // records' name for its games, the help line of each step, the answer
    // refused, and the end (%1 the tries, %2 the time; the time alone when
    // the code held).
    const char *ordinateur, *forceFaible, *forceMoyenne, *forceForte, *clesJoueur;
    const char *partiesOrdinateur;
    const char *aideCode, *aideCles;
    const char *titreReponseImpossible, *reponseImpossible;
    const char *titreOrdinateurGagne, *ordinateurGagne, *titreOrdinateurPerdu, *ordinateurPerdu;
};

// nullptr outside 1..5; the window then keeps the English ones.
const TextesExtra *textesExtra(int indexLangue);

} // namespace cq
