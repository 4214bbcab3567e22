// Choosing a colour on the palette and putting pegs into the current row.
#include "board/layout.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::PionJoueurClick(const std::optional<Piece> &pion)
{
    const Occupation occupation(*this);
    if (!jeu().partieEnCours)
        lancePartie(false);
    SelectionneCouleur(pion);
    JoueSon(Son::PionLeve);
}

void TfrmMain::SelectionneCouleur(const std::optional<Piece> &pion)
{
    if (!jeu().partieEnCours)
        return;
    m_plateau->selection()->hide();
    m_plateau->selectionBande()->hide();
    // A selection mark pressed puts the colour down.
    if (!pion) {
        m_session.choisitCouleur(0);
        return;
    }
    if (!estPalette(pion->role))
        return;
    placeMarques(*pion);
    m_session.choisitCouleur(pion->colonne);
    for (ImageControl *marque : { m_plateau->selection(), m_plateau->selectionBande() }) {
        AffichePion(marque, jeu().couleur);
        marque->show();
        marque->raise();
    }
}

void TfrmMain::placeMarques(const Piece &pion)
{
    const Layout l = layoutCourant();
    const QPoint d = l.debordSelection();
    if (const Control *surLePlateau = TrouvePionCouleur(RolePiece::Palette, pion.colonne))
        m_plateau->selection()->move(surLePlateau->x() - d.x(), surLePlateau->y() - d.y());
    const Control *dansLaBande = TrouvePionCouleur(RolePiece::PaletteBande, pion.colonne);
    const int gauche = dansLaBande ? dansLaBande->x() - d.x() : m_plateau->selectionBande()->x();
    m_plateau->selectionBande()->move(
        gauche, hautDansBande(m_plateau->bande()->height(), m_plateau->selectionBande()->height()));
}

ImageControl *TfrmMain::TrouvePionCouleur(RolePiece palette, int couleurCherchee) const
{
    return m_plateau->piece({ palette, 0, couleurCherchee });
}

std::optional<int> TfrmMain::codeAffiche(const Piece &piece) const
{
    if (estPalette(piece.role))
        return piece.colonne;
    // The key pegs the player is putting on the computer's row are not the
    // game's answer yet.
    if (piece.role == RolePiece::Cle && m_session.etapeOrdinateur() == EtapeOrdinateur::Cles
        && piece.rangee == jeu().tour)
        return m_session.clesPosees()[std::size_t(piece.colonne)];
    return CodeDuModele(jeu(), piece);
}

void TfrmMain::PionPlateauClick(const Piece &cellule, Qt::MouseButton button)
{
    const Occupation occupation(*this);
    if (!jeu().partieEnCours)
        return;
    if (m_session.decodeur() == Decodeur::Ordinateur)
        return clicOrdinateur(cellule, button);
    if (cellule.role != RolePiece::Case)
        return;
    if (cellule.rangee == jeu().tour)
        poseDansLaRangee(cellule, button);
    else if (cellule.rangee < jeu().tour)
        reprendCouleur(cellule);
}

void TfrmMain::poseDansLaRangee(const Piece &cellule, Qt::MouseButton button)
{
    // A right click empties the cell and keeps the colour chosen.
    m_session.poseCoup(cellule.colonne, button == Qt::RightButton ? 0 : jeu().couleur);
    JoueSon(Son::PionPose);
}

void TfrmMain::reprendCouleur(const Piece &cellule)
{
    // A played row gives its colour back, as a click on the palette would.
    m_session.choisitCouleur(CodeDuModele(jeu(), cellule).value_or(0));
    if (jeu().couleur <= 0) {
        m_plateau->selection()->hide();
        m_plateau->selectionBande()->hide();
    } else {
        for (const RolePiece palette : { RolePiece::Palette, RolePiece::PaletteBande })
            centreMarqueSurCouleur(palette);
    }
    JoueSon(Son::PionLeve);
}

void TfrmMain::centreMarqueSurCouleur(RolePiece palette)
{
    const Control *pion = TrouvePionCouleur(palette, jeu().couleur);
    if (!pion)
        return;
    ImageControl *marque = m_plateau->marqueDe(palette);
    marque->move(centreSur(pion->geometry(), marque->size()));
    AffichePion(marque, jeu().couleur);
    marque->show();
}

} // namespace cq
