#pragma once

#include <QString>

namespace cq
{

// The control column's five buttons by their tag, stacked from the bottom.
enum class BoutonColonne { Valider = 1, Jouer, Options, Taille, Quitter };
inline constexpr int kNbBoutonsColonne = 5;

// The picture of a column button, idle or pressed ("valider_normal",
// "taille_actif"...). The play button wears the stop picture while a game runs.
QString imageBoutonColonne(BoutonColonne bouton, bool partieEnCours, bool enfonce);

// The picture buttons of the home page and of the panel windows, by tag.
enum class BoutonImage {
    Aide = 1,
    Langue,
    Jouer,
    Quitter,
    OkAide,
    OkChoixJeu,
    OkOptions,
    OkLangue,
    Valider,
    Annuler,
    OkAPropos,
};

// The picture of a picture button, idle or pressed; the home buttons take the
// language's prefix ("fr_btn_jouer_normal"). Empty for any other tag (the
// panels' backgrounds and check marks keep their picture).
QString imageBoutonImage(int tag, const QString &prefixeLangue, bool enfonce);

} // namespace cq
