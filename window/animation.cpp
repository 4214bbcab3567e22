// Steps that let events run while they animate (a row scored, the cursor
// climbing, a game starting or ending, the whole-board view): nothing that
// changes the game may run in their middle.
#include "board/layout.h"
#include "environment/environment.h"
#include "ui/controls/control.h"
#include "window/filedialogues.h"
#include "window/frmmain.h"
#include "window/scoresenligne.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <utility>

namespace cq
{

TfrmMain::Occupation::Occupation(TfrmMain &fenetre)
    : m_fenetre(fenetre)
{
    ++m_fenetre.m_occupe;
}

TfrmMain::Occupation::~Occupation()
{
    // Closed in the middle of a step: the window closes once the player's
    // action that ran the step is over, with the game as the step left it;
    // at once, since a stop signal also ends the event loop that would run
    // anything queued. The same for the session's request to store the game.
    // A dialog that came meanwhile opens once the step is over.
    if (--m_fenetre.m_occupe > 0)
        return;
    // A close stores everything anyway.
    const bool enregistrement = std::exchange(m_fenetre.m_enregistrementDemande, false);
    if (std::exchange(m_fenetre.m_fermetureDemandee, false)) {
        m_fenetre.close();
        return;
    }
    if (enregistrement)
        m_fenetre.enregistreEtat();
    if (m_fenetre.m_dialogues->enAttente())
        QTimer::singleShot(0, m_fenetre.m_dialogues, &FileDialogues::ouvreDialogueSuivant);
}

bool TfrmMain::occupe() const
{
    return m_occupe > 0;
}

bool TfrmMain::eventFilter(QObject *objet, QEvent *event)
{
    // Only this window's input waits: a dialog of its own stays free.
    if (!occupe() || !objet->isWidgetType() || static_cast<QWidget *>(objet)->window() != this)
        return QMainWindow::eventFilter(objet, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        // The thumb and the board picture only scroll: they stay free.
        return objet != m_plateau->ascenseur() && objet != m_plateau->image();
    default:
        return QMainWindow::eventFilter(objet, event);
    }
}

void TfrmMain::executeCommande(CommandeMenu commande)
{
    if (occupe())
        return;
    const Occupation occupation(*this);
    switch (commande) {
    case CommandeMenu::Aide:
        return ActionAideExecute();
    case CommandeMenu::APropos:
        return ActionAProposExecute();
    case CommandeMenu::PlateauComplet:
        return ActionAffichPlateauCompletExecute();
    case CommandeMenu::MeilleursScores:
        return m_scores->ActionMeilleursScoresExecute(PrefixeLangue);
    case CommandeMenu::Parties:
        return ActionPartiesExecute();
    case CommandeMenu::Telecharger:
        return ActionTelechargerExecute();
    case CommandeMenu::Records:
        return ActionRecordsExecute();
    case CommandeMenu::Marques:
        return ActionMarquesExecute();
    case CommandeMenu::Indice:
        return ActionIndiceExecute();
    case CommandeMenu::Ordinateur:
        return ActionOrdinateurExecute();
    }
}

} // namespace cq
