// Choosing a colour on the palette and putting pegs into the current row.
#include "board/layout.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::PionJoueurClick(Control *sender)
{
    const Occupation occupation(*this);
    if (!jeu().partieEnCours)
        lancePartie(false);
    SelectionneCouleur(sender);
    JoueSon(Son::PionLeve);
}

void TfrmMain::SelectionneCouleur(Control *sender)
{
    if (!jeu().partieEnCours || !sender)
        return;
    if (sender == ImagePionSelection || sender == ImagePionSelection2) {
        ImagePionSelection->hide();
        ImagePionSelection2->hide();
        m_session.choisitCouleur(0);
        return;
    }
    const auto pion = LitNomPiece(sender->name());
    if (!pion || !estPalette(pion->role))
        return;
    placeMarques(*pion, sender);
    ImagePionSelection->hide();
    ImagePionSelection2->hide();
    m_session.choisitCouleur(pion->colonne);
    for (ImageControl *marque : { ImagePionSelection, ImagePionSelection2 }) {
        AffichePion(marque, jeu().couleur);
        marque->show();
        marque->raise();
    }
}

void TfrmMain::placeMarques(const Piece &pion, Control *sender)
{
    const Layout l = layoutCourant();
    const QPoint d = l.debordSelection();
    const bool surPlateau = pion.role == RolePiece::Palette;
    Control *jumeau
        = TrouvePionCouleur(surPlateau ? static_cast<QWidget *>(PnlPionsJoueur) : PnlPlateau, pion.colonne);
    Control *surLePlateau = surPlateau ? sender : jumeau;
    Control *dansLaBande = surPlateau ? jumeau : sender;
    if (surLePlateau)
        ImagePionSelection->move(surLePlateau->x() - d.x(), surLePlateau->y() - d.y());
    const int gauche = dansLaBande ? dansLaBande->x() - d.x() : ImagePionSelection2->x();
    ImagePionSelection2->move(gauche, hautDansBande(PnlPionsJoueur->height(), ImagePionSelection2->height()));
}

Control *TfrmMain::TrouvePionCouleur(const QWidget *panel, int couleurCherchee) const
{
    const QList<Control *> list = enfants(panel);
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const auto p = LitNomPiece((*it)->name());
        if (p && estPalette(p->role) && p->colonne == couleurCherchee)
            return *it;
    }
    return nullptr;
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

ImageControl *TfrmMain::marqueDe(RolePiece palette) const
{
    return palette == RolePiece::PaletteBande ? ImagePionSelection2 : ImagePionSelection;
}

void TfrmMain::PionPlateauClick(Control *sender, Qt::MouseButton button)
{
    const Occupation occupation(*this);
    if (!jeu().partieEnCours || !sender)
        return;
    const auto cellule = LitNomPiece(sender->name());
    if (cellule && m_session.decodeur() == Decodeur::Ordinateur)
        return clicOrdinateur(*cellule, button);
    if (!cellule || cellule->role != RolePiece::Case)
        return;
    if (cellule->rangee == jeu().tour)
        poseDansLaRangee(*cellule, button);
    else if (cellule->rangee < jeu().tour)
        reprendCouleur(*cellule);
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
        ImagePionSelection->hide();
        ImagePionSelection2->hide();
    } else {
        for (QWidget *palette :
            { static_cast<QWidget *>(PnlPlateau), static_cast<QWidget *>(PnlPionsJoueur) })
            centreMarqueSurCouleur(palette);
    }
    JoueSon(Son::PionLeve);
}

void TfrmMain::centreMarqueSurCouleur(QWidget *palette)
{
    for (Control *c : enfants(palette)) {
        const auto p = LitNomPiece(c->name());
        if (!p || !estPalette(p->role) || p->colonne != jeu().couleur)
            continue;
        ImageControl *marque = marqueDe(p->role);
        marque->move(centreSur(c->geometry(), marque->size()));
        AffichePion(marque, jeu().couleur);
        marque->show();
    }
}

} // namespace cq
