// Choosing a colour on the palette and putting pegs into the current row.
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
    m_plateau->cacheSelection();
    // A selection mark pressed puts the colour down.
    if (!pion) {
        m_session.choisitCouleur(0);
        return;
    }
    if (!estPalette(pion->role))
        return;
    m_session.choisitCouleur(pion->colonne);
    m_plateau->montreSelection(*pion);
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
    if (jeu().couleur <= 0)
        m_plateau->cacheSelection();
    else
        m_plateau->montreSelection();
    JoueSon(Son::PionLeve);
}

} // namespace cq
