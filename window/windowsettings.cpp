// The settings and the last game, between the settings file and the window.
#include "board/layout.h"
#include "environment/environment.h"
#include "game/clocktext.h"
#include "settings/inifile.h"
#include "settings/savedgame.h"
#include "settings/settings.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::LitReglages(const IniFile &ini)
{
    Settings s = LitSettings(ini);
    CorrigeSettings(s);
    indexLangue = s.indexLangue;
    m_session.prendReglages(s.indexJeu, s.nbPions, s.nbCouleurs, s.sansTrous, s.sansDoublons, s.sansSon,
        s.PionsLuxe, s.partieEnCours, s.tour);
    PlateauEntierX = s.PlateauEntierX;
    PlateauEntierY = s.PlateauEntierY;
    PleinEcran = s.PleinEcran;
    placeStockee(QRect(s.left, s.top, s.width, s.height));
}

void TfrmMain::placeStockee(const QRect &exterieur)
{
    // A size the game could not have left falls back, with its place, to
    // the first start's (taken when the window first shows).
    const bool aucunePlace = exterieur.left() == -1 && exterieur.top() == -1;
    if (aucunePlace || !tailleFenetreAcceptable(exterieur.size(), m_env.zoneTravail()))
        return;
    m_placeStockee = exterieur;
    appliquePlaceStockee();
}

void TfrmMain::appliquePlaceStockee()
{
    // The stored size is the outer one: the frame is taken off again once it
    // is known, or the window would grow by its frame at every start.
    move(m_placeStockee->topLeft());
    resize(m_placeStockee->size().shrunkBy(margesFenetre()));
}

void TfrmMain::EcritReglages(IniFile &ini)
{
    Settings s;
    s.indexLangue = indexLangue;
    s.indexJeu = jeu().indexJeu;
    s.nbPions = jeu().nbPions;
    s.nbCouleurs = jeu().nbCouleurs;
    s.sansTrous = jeu().sansTrous;
    s.sansDoublons = jeu().sansDoublons;
    s.sansSon = jeu().sansSon;
    s.PionsLuxe = jeu().PionsLuxe;
    s.PleinEcran = isMaximized();
    const QRect place = placeNormale();
    s.left = place.left();
    s.top = place.top();
    s.width = place.width();
    s.height = place.height();
    const bool plateauEntier = PlateauEntierX == s.width && PlateauEntierY == s.height;
    s.PlateauEntierX = plateauEntier ? PlateauEntierX : 0;
    s.PlateauEntierY = plateauEntier ? PlateauEntierY : 0;
    // The computer's game, its code the player's, is never stored: the board
    // is written empty, with no game running.
    GameModel plateau = jeu();
    if (m_session.decodeur() == Decodeur::Ordinateur) {
        plateau.InitPartie();
        plateau.partieEnCours = false;
        plateau.tour = 0;
    }
    s.partieEnCours = plateau.partieEnCours;
    s.tour = plateau.tour;
    EcritSettings(ini, s);
    EcritPartieEnCours(ini, plateau);
}

void TfrmMain::reprendPartieStockee(const IniFile &ini)
{
    if (jeu().partieEnCours && !PartieReprenable(ini, jeu())) {
        m_session.oubliePartieStockee();
        RestaurePartie(IniFile {});
    } else if (jeu().partieEnCours) {
        lancePartie(true, &ini);
    } else {
        RestaurePartie(ini);
    }
}

QRect TfrmMain::placeNormale()
{
    // The place stored is the normal one, even for a maximised window; nothing
    // is laid out any more while it is taken.
    m_redimensionnementActif = false;
    const QRect normale = (isMaximized() || isFullScreen()) ? normalGeometry() : geometry();
    return normale.marginsAdded(margesFenetre());
}

void TfrmMain::RestaurePartie(const IniFile &ini)
{
    m_session.RestaurePartie(litPlateau(ini));
    afficheRestauree();
}

void TfrmMain::afficheRestauree()
{
    m_colonne->tour()->setCaption(texteTour());
    m_colonne->compteur()->setCaption(texteCompteur());
    m_plateau->AffichePartie();
}

} // namespace cq
