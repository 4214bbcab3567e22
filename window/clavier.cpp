// Playing from the keyboard: each key does what a click on the board or the
// home page does, through the same handlers, so a game played with either is
// the same game.
#include "board/layout.h"
#include "ui/boutons.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

#include <QAction>
#include <QKeyEvent>

namespace cq
{

namespace
{

    // 1..9 and 0 are colours 1..10.
    int couleurDeTouche(int key)
    {
        if (key >= Qt::Key_1 && key <= Qt::Key_9)
            return key - Qt::Key_0;
        return key == Qt::Key_0 ? 10 : 0;
    }

    void clique(TfrmMain &w, Control *bouton, void (TfrmMain::*presse)(Control *),
        void (TfrmMain::*relache)(Control *))
    {
        if (!bouton)
            return;
        (w.*presse)(bouton);
        (w.*relache)(bouton);
    }

} // namespace

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    if (toucheClavier(*event))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

bool TfrmMain::toucheClavier(const QKeyEvent &event)
{
    const int key = event.key();
    const bool entree = key == Qt::Key_Return || key == Qt::Key_Enter;
    // A key held down validates or places once.
    if (event.isAutoRepeat() && (entree || key == Qt::Key_Space))
        return true;
    if (FenOuverte) {
        if (key == Qt::Key_Escape)
            toucheEchap();
        else if (key == Qt::Key_F1)
            SignaleFenetreOuverte();
        return key == Qt::Key_Escape || key == Qt::Key_F1;
    }
    if (key == Qt::Key_F1) {
        m_menu->action(CommandeMenu::Aide)->trigger();
        return true;
    }
    return m_page == Page::Accueil ? toucheAccueil(key, entree) : touchePlateau(key, entree);
}

bool TfrmMain::toucheAccueil(int key, bool entree)
{
    // The help hides the home buttons: Escape is its OK button.
    const bool aide = m_accueil->aideAffichee();
    if (aide && key == Qt::Key_Escape)
        clique(
            *this, m_accueil->boutonOK(), &TfrmMain::ImageAccueilMouseDown, &TfrmMain::ImageAccueilMouseUp);
    else if (!aide && entree)
        clique(*this, m_accueil->bouton(BoutonImage::Jouer), &TfrmMain::ImageAccueilMouseDown,
            &TfrmMain::ImageAccueilMouseUp);
    return entree || key == Qt::Key_Escape;
}

bool TfrmMain::touchePlateau(int key, bool entree)
{
    if (entree) {
        if (m_colonne->bouton(BoutonColonne::Valider)) {
            BtnMouseDown(BoutonColonne::Valider);
            BtnMouseUp(BoutonColonne::Valider);
        }
    } else if (const int c = couleurDeTouche(key)) {
        if (c <= jeu().nbCouleurs && m_plateau->TrouvePionCouleur(RolePiece::Palette, c))
            PionJoueurClick(Piece { RolePiece::Palette, 0, c });
    } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Space
        || key == Qt::Key_Backspace) {
        if (!jeu().partieEnCours)
            return true;
        const auto cellule = m_plateau->pieceClavier();
        if (key == Qt::Key_Left)
            m_plateau->deplaceClavier(-1);
        else if (key == Qt::Key_Right)
            m_plateau->deplaceClavier(1);
        else if (cellule && m_plateau->piece(*cellule))
            PionPlateauClick(*cellule, key == Qt::Key_Space ? Qt::LeftButton : Qt::RightButton);
        // A key peg turns black, white, empty under repeated presses: the
        // cursor stays on it.
        if (key == Qt::Key_Space && (!cellule || cellule->role != RolePiece::Cle))
            m_plateau->deplaceClavier(1);
    } else {
        return false;
    }
    m_plateau->placeAnneauClavier();
    return true;
}

void TfrmMain::toucheEchap()
{
    const PanneauFenetre *panneau = panneauOuvert();
    Control *bouton = panneau ? panneau->boutonFermeture() : nullptr;
    if (bouton && bouton->isEnabled())
        clique(*this, bouton, &TfrmMain::ImageAccueilMouseDown, &TfrmMain::ImageAccueilMouseUp);
}

} // namespace cq
