// The game's own additions to the window: the hint, the local records, and
// their state kept apart from the settings file.
#include "environment/environment.h"
#include "game/clocktext.h"
#include "game/gametext.h"
#include "game/hint.h"
#include "settings/extrasettings.h"
#include "settings/inifile.h"
#include "settings/recordsstore.h"
#include "ui/controls/control.h"
#include "ui/textesextra.h"
#include "window/filedialogues.h"
#include "window/frmmain.h"
#include "window/recordsdialog.h"

#include <QAction>
#include <QMenu>

namespace cq
{

// The peg sound follows only when the session's call returns true; the random source comes from
// the environment.
void TfrmMain::ActionIndiceExecute()
{
    if (m_session.Indice(m_env.hasard()))
        JoueSon(Son::PionPose);
}

// The store is made at first use and kept, so the records dialog and partieTerminee work on one
// and the same object.
RecordsStore &TfrmMain::records()
{
    if (!m_records)
        m_records = std::make_unique<RecordsStore>(m_env.cheminRecords());
    return *m_records;
}

void TfrmMain::ActionRecordsExecute()
{
    // In turn with the score dialogs, read when it opens.
    m_dialogues->demandeDialogue([this]() -> QDialog * {
        const TextesExtra *t = textesExtra(indexLangue);
        // A language without its own extra texts falls back on those of index 2, which must exist:
        // that result is dereferenced unchecked.
        auto *dialogue = new RecordsDialog(records().records(), t ? *t : *textesExtra(2), this);
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        return dialogue;
    });
}

// Call this once the session holds the resumed game: its code is the key to the stored extras. The
// peg marks and the computer's settings apply even with no game under way.
void TfrmMain::litExtras()
{
    const ExtraSettings extras(cheminExtraSettings(m_env.fichiersSettings().lu));
    m_plateau->montreMarquesPions(extras.pegMarks());
    m_menu->montreMarques(extras.pegMarks());
    if (extras.pegMarks())
        RafraichitPions();
    const ComputerGameSettings ordinateur = extras.computerGame();
    m_session.prendReglagesOrdinateur(ordinateur.strength, ordinateur.playerGivesKeys);
    montreReglagesOrdinateur();
    if (!jeu().partieEnCours)
        return;
    // The key is the code written as letters, the same form ecritExtras stores it under.
    const StoredGameExtras e
        = extras.storedGame(QString::fromStdString(CodeEnLettres(jeu().combinaison, jeu().nbPions)));
    m_session.prendExtras(e.assisted, e.options);
}

// Writes through the ecrit path what litExtras reads back through lu. Outside a player's own game,
// setStoredGame is not called.
void TfrmMain::ecritExtras()
{
    ExtraSettings extras(cheminExtraSettings(m_env.fichiersSettings().ecrit));
    extras.setPegMarks(m_plateau->marquesPions());
    extras.setComputerGame({ m_session.force(), m_session.clesDuJoueur() });
    // The computer's game is never stored.
    if (jeu().partieEnCours && m_session.decodeur() == Decodeur::Joueur)
        extras.setStoredGame(QString::fromStdString(CodeEnLettres(jeu().combinaison, jeu().nbPions)),
            StoredGameExtras { m_session.partieAssistee(), m_session.optionsPartie() });
    extras.sync();
}

} // namespace cq
