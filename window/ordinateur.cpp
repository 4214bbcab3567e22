// The computer breaks the player's code: the player composes a code on the
// code row, the computer plays its rows one by one, and its key pegs come
// from the game or from the player.
#include "board/layout.h"
#include "environment/environment.h"
#include "ui/controls/control.h"
#include "ui/textesextra.h"
#include "window/filedialogues.h"
#include "window/frmmain.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <utility>

namespace cq
{

namespace
{
    const TextesExtra &textes(int indexLangue)
    {
        const TextesExtra *t = textesExtra(indexLangue);
        return t ? *t : *textesExtra(2);
    }
} // namespace

void TfrmMain::montreReglagesOrdinateur()
{
    m_menu->montreReglagesOrdinateur(m_session.force(), m_session.clesDuJoueur());
}

void TfrmMain::ecritReglagesOrdinateur(Strength force, bool clesJoueur)
{
    // Menu items that a step under way would change are put back.
    if (occupe())
        return montreReglagesOrdinateur();
    m_session.prendReglagesOrdinateur(force, clesJoueur);
}

void TfrmMain::ActionOrdinateurExecute()
{
    if (jeu().partieEnCours)
        DemandeConfirmation(TypeMessage::Ordinateur);
    else
        lanceOrdinateur();
}

void TfrmMain::lanceOrdinateur()
{
    const Occupation occupation(*this);
    TimerOrdinateur->stop();
    if (m_page != Page::Plateau)
        AffichePage(Page::Plateau);
    EffacePlateau();
    m_session.DemarrePartieOrdinateur();
    // The code row is the player's to fill: no shield, no cursor yet.
    m_plateau->cache()->hide();
    m_plateau->curseur()->hide();
    actualiseBoutonJouer();
    m_colonne->tour()->setCaption(texteTour());
    compteurChange();
    m_colonne->aide()->setCaption(texteAideEtape());
    m_plateau->actualiseAnneauClavier();
    m_plateau->PositionneAscenseur(0);
}

QString TfrmMain::texteAideEtape() const
{
    if (m_session.decodeur() != Decodeur::Ordinateur || !jeu().partieEnCours)
        return {};
    const TextesExtra &t = textes(indexLangue);
    switch (m_session.etapeOrdinateur()) {
    case EtapeOrdinateur::Code:
        return QString::fromUtf8(t.aideCode);
    case EtapeOrdinateur::Cles:
        return QString::fromUtf8(t.aideCles);
    case EtapeOrdinateur::Coup:
    case EtapeOrdinateur::Aucune:
        break;
    }
    return {};
}

void TfrmMain::clicOrdinateur(const Piece &piece, Qt::MouseButton button)
{
    // Only the code row while the code is composed, and the key pegs of the
    // computer's row while the player answers it; the computer's cells are its own.
    const bool vide = button == Qt::RightButton;
    switch (m_session.etapeOrdinateur()) {
    case EtapeOrdinateur::Code:
        if (piece.role == RolePiece::Code && m_session.poseCode(piece.colonne, vide ? 0 : jeu().couleur))
            JoueSon(Son::PionPose);
        break;
    case EtapeOrdinateur::Cles:
        if (piece.role == RolePiece::Cle && piece.rangee == jeu().tour) {
            // A left click turns the hole black, then white, then empty.
            const int avant = m_session.clesPosees()[std::size_t(piece.colonne)];
            const int apres = vide ? 0 : avant == 0 ? kCleNoire : avant == kCleNoire ? kCleBlanche : 0;
            m_session.proposeCle(piece.colonne, apres);
        }
        break;
    case EtapeOrdinateur::Coup:
    case EtapeOrdinateur::Aucune:
        break;
    }
}

void TfrmMain::valideOrdinateur()
{
    switch (m_session.etapeOrdinateur()) {
    case EtapeOrdinateur::Code:
        if (!m_session.valideCode()) {
            JoueSon(Son::Erreur);
            return;
        }
        m_colonne->tour()->setCaption(texteTour());
        m_colonne->aide()->setCaption(texteAideEtape());
        m_plateau->montreCurseur();
        m_plateau->actualiseAnneauClavier();
        m_plateau->defileVersCurseur();
        TimerOrdinateur->start();
        return;
    case EtapeOrdinateur::Cles:
        if (!m_session.reponsePossible(m_session.clesProposees())) {
            // Never taken as it is: the player looks at the key pegs again.
            const TextesExtra &t = textes(indexLangue);
            ouvreMessageTexte(TypeMessage::ReponseImpossible, QString::fromUtf8(t.titreReponseImpossible),
                QString::fromUtf8(t.reponseImpossible));
            JoueSon(Son::Erreur);
            return;
        }
        m_finParLesRangees.reset();
        m_session.RepondClesProposees();
        apresRangeeOrdinateur();
        return;
    case EtapeOrdinateur::Coup:
    case EtapeOrdinateur::Aucune:
        return;
    }
}

void TfrmMain::OrdinateurJoueRangee()
{
    if (m_session.decodeur() != Decodeur::Ordinateur || m_session.etapeOrdinateur() != EtapeOrdinateur::Coup)
        return;
    // The player's step, an open panel, another page or a dialog come first:
    // the computer waits for the board to be its own again.
    if (occupe() || FenOuverte || m_page != Page::Plateau || m_dialogues->ouvert()) {
        TimerOrdinateur->start();
        return;
    }
    const Occupation occupation(*this);
    m_finParLesRangees.reset();
    if (!m_session.OrdinateurJoue())
        return;
    apresRangeeOrdinateur();
}

void TfrmMain::apresRangeeOrdinateur()
{
    m_colonne->aide()->setCaption(texteAideEtape());
    // A keyboard player answers on the key pegs of the row.
    m_plateau->actualiseAnneauClavier();
    if (const auto issue = std::exchange(m_finParLesRangees, std::nullopt)) {
        const TextesExtra &t = textes(indexLangue);
        const bool trouve = *issue == Suite::Gagne;
        ouvreMessageTexte(trouve ? TypeMessage::OrdinateurGagne : TypeMessage::OrdinateurPerdu,
            QString::fromUtf8(trouve ? t.titreOrdinateurGagne : t.titreOrdinateurPerdu),
            trouve ? QString::fromUtf8(t.ordinateurGagne).arg(jeu().tour).arg(texteCompteur())
                   : QString::fromUtf8(t.ordinateurPerdu).arg(texteCompteur()));
        m_env.traiteEvenements();
        m_plateau->PositionneAscenseur(0);
        return;
    }
    if (m_session.etapeOrdinateur() == EtapeOrdinateur::Coup)
        TimerOrdinateur->start();
}

} // namespace cq
