#pragma once

namespace cq
{

// The download dialog's texts in one language; leading and trailing blanks
// are part of them.
struct TextesTele {
    const char *telechargement; // the title, before the new version's text
    const char *telecharger, *annuler; // the button
    const char *enCours, *interrompu, *termine; // the status line
    const char *erreurTelechargement, *erreurOuverture; // message boxes
    const char *uniteTaille; // the byte unit: "b", "B" or "o"
    const char *quantite, *temps, *tempsRestant; // the three progress lines' leading texts
    const char *a; // between the amount and the speed
};

// nullptr outside 1..5 (1 German, 2 English, 3 Spanish, 4 French, 5 Italian).
const TextesTele *textesTele(int indexLangue);

// The one message written in French only, whatever the interface language:
// the replacement of the executable failed.
inline constexpr const char *kMiseAJourEchouee = "La mise à jour a échoué.\nVeuillez recommencer.";

} // namespace cq
