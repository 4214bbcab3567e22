#pragma once

#include "ui/couleurspions.h"

namespace cq
{

// Every word of the score site for people, one row per language in the
// game's order (1 German, 2 English, 3 Spanish, 4 French, 5 Italian).
struct TextesSite {
    // The page frame.
    const char *accueil, *langues, *aller;
    // The home page.
    const char *slogan;
    const char *presentation[3];
    const char *imageAccueil, *imagePlateau;
    const char *jouerLinux, *telechargerPaquet, *version, *empreinte, *pasDePaquet, *installer;
    const char *meilleursScores, *voirScores;
    // The best scores table.
    const char *doublons, *trous, *oui, *non, *options;
    const char *meilleurTemps, *moinsDeCoups, *par, *le, *aucunRecord, *coups;
    // A best's game, drawn.
    const char *partie, *code, *rangee, *noirs, *blancs, *trouVide, *pasDeDessin, *retourScores;
    const char *couleurs[kNbCouleursPions];
    // How people of the language write a date, for QLocale.
    const char *formatDate;
};

// Row 1..5; anything else gets the English row.
const TextesSite &textesSite(int indexLangue);

} // namespace cq
