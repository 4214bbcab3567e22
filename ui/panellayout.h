#pragma once

#include "game/gamemodel.h"

#include <QMargins>
#include <QRect>
#include <QSize>
#include <array>

namespace cq
{

// The panel windows that open centred over the page, each sized by the same
// rule from its width fraction and height ratio.
enum class Panneau { Langue, ChoixJeu, OptionsJeu, APropos };

// The sizing rule: a share of the client width, at most 500 pixels, and a
// height from the panel's ratio; a panel that would pass three quarters of the
// client height is shrunk to that height, keeping its ratio. Centred.
QRect rectPanneau(QSize client, double fraction, double rapport);
QRect rectPanneau(Panneau panneau, QSize client);

// The message panel and its children, children relative to the panel.
struct MiseEnPageMessage {
    QRect panneau;
    int policeTitre = 0;
    QRect titre;
    int policeMemo = 0;
    QRect memo;
    QRect valider;
    QRect annuler;
};
// The confirmations (change of game, give up, best games) ask with a cancel
// button beside the confirm button; the end of a game only announces.
bool messageAvecAnnuler(TypeMessage situation);

// The give-up and lost messages are the wide ones, every other kind takes the
// taller shape of the change of game and the win.
MiseEnPageMessage PositionneMessage(TypeMessage situation, QSize client, bool annulerVisible);

// The help on the home page.
struct MiseEnPageAide {
    int taillePolice = 0; // points
    QMargins margesTitre;
    QMargins margesMemo;
    QRect boutonOK; // relative to its strip
};
MiseEnPageAide AjusteAideAccueil(QSize client, int hauteurBandeOK);

// The strip at the home page's foot that holds the help's OK button: the
// button with half the page margin above and below it.
int hauteurBandeAide(QSize client);

// The help's parts on the home page (which fills the client area): the title
// picture across the top, the strip at the foot, and the memo between them,
// each inside its margins.
struct PageAide {
    QRect titre;
    QRect memo;
    QRect bande;
};
PageAide pageAide(QSize client, int hauteurTitre);

// How many whole lines fit in a memo's client height.
int NbLignesVisibles(int hauteurClient, int hauteurLigne);

// The rows of the three choice panels (language, game choice, options),
// relative to the panel; row r's pictures lie one pitch of side plus gap
// below row r - 1's. The options panel's check mark covers its row's hole,
// and a single check mark takes the hole's top of the chosen row.
struct LigneChoix {
    QRect trou;
    QRect drapeau; // language panel only
    QRect texte;
};
struct MiseEnPageChoix {
    QRect panneau;
    int policeTitre = 0;
    QRect titre;
    int policeTexte = 0;
    QRect boutonOK;
    int cote = 0; // side of every row picture and of the check mark
};
MiseEnPageChoix AjusteChoix(Panneau panneau, QSize client);
LigneChoix ligneChoix(Panneau panneau, QSize client, int rangee);

// The about panel: title and OK button, and the top of a text label of a
// given height in slot tag (1 the version, 5 to 7 the links).
struct MiseEnPageAPropos {
    QRect panneau;
    int policeTitre = 0;
    QRect titre;
    int policeTexte = 0;
    QRect boutonOK;
};
MiseEnPageAPropos AjusteAPropos(QSize client);
QRect rectTexteAPropos(QSize client, int tag, QSize texte);

} // namespace cq
