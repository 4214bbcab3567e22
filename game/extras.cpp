// The game's own additions to the window: the hint, the local records, and
// their state kept apart from the settings file.
#include "game/environment.h"
#include "game/frmmain.h"
#include "game/gametext.h"
#include "game/hint.h"
#include "online/clocktext.h"
#include "settings/extrasettings.h"
#include "settings/inifile.h"
#include "settings/recordsstore.h"
#include "ui/controls/control.h"
#include "ui/recordsdialog.h"
#include "ui/textesextra.h"

#include <QAction>
#include <QMenu>

namespace cq
{

void TfrmMain::creeMenuExtras()
{
    // After the display menu's own items: the menus keep their order.
    ActionRecords = Affichage1->addAction(QString());
    ActionMarques = Affichage1->addAction(QString());
    ActionMarques->setCheckable(true);
    ActionIndice = Affichage1->addAction(QString());
    surAction(ActionRecords, &TfrmMain::ActionRecordsExecute);
    surAction(ActionMarques, &TfrmMain::ActionMarquesExecute);
    surAction(ActionIndice, &TfrmMain::ActionIndiceExecute);
    TraduitMenuExtras();
}

void TfrmMain::TraduitMenuExtras()
{
    const TextesExtra *t = textesExtra(indexLangue);
    if (!t)
        t = textesExtra(2);
    ActionRecords->setText(QString::fromUtf8(t->records));
    ActionMarques->setText(QString::fromUtf8(t->marques));
    ActionIndice->setText(QString::fromUtf8(t->indice));
}

void TfrmMain::ActionIndiceExecute()
{
    if (!partieEnCours || PartieTerminee)
        return;
    // Unknown options: the widest, which hold the code whatever it was drawn with.
    HintQuery q { nbPions, nbCouleurs, optionsPartie.value_or(CodeOptions { false, false }),
        ValidatedAnswers(*this) };
    const auto code = DrawHint(q, m_env.hasard());
    if (!code)
        return;
    partieAssistee = true;
    for (int col = 1; col <= nbPions; ++col) {
        Control *cellule = trouveParNom(PnlPlateau, NomPiece({ RolePiece::Case, tour, col }));
        AffichePion(cellule, (*code)[std::size_t(col)]);
        coup[std::size_t(col)] = (*code)[std::size_t(col)];
    }
    JoueSon(Son::PionPose);
}

RecordsStore &TfrmMain::records()
{
    if (!m_records)
        m_records = std::make_unique<RecordsStore>(m_env.cheminRecords());
    return *m_records;
}

void TfrmMain::enregistrePartie(Outcome outcome)
{
    FinishedGame g;
    g.indexJeu = indexJeu;
    g.options = optionsPartie.value_or(CodeOptions { sansTrous, sansDoublons });
    g.outcome = outcome;
    // A game given up counts the rows it validated, an ended one its last too.
    g.tries = outcome == Outcome::GivenUp ? tour - 1 : tour;
    // The time the clock shows at its last tick, as the end message says.
    g.seconds = SecondesHorloge(DateDiff);
    g.assisted = partieAssistee;
    records().record(g);
}

void TfrmMain::ActionRecordsExecute()
{
    // In turn with the score dialogs, read when it opens.
    demandeDialogue([this]() -> QDialog * {
        const TextesExtra *t = textesExtra(indexLangue);
        auto *dialogue = new RecordsDialog(records().records(), t ? *t : *textesExtra(2), this);
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        return dialogue;
    });
}

void TfrmMain::litExtras()
{
    const ExtraSettings extras(cheminExtraSettings(m_env.fichiersSettings().lu));
    marquesPions = extras.pegMarks();
    ActionMarques->setChecked(marquesPions);
    if (marquesPions)
        RafraichitPions();
    if (!partieEnCours)
        return;
    const StoredGameExtras e = extras.storedGame(QString::fromStdString(CodeEnLettres(combinaison, nbPions)));
    partieAssistee = e.assisted;
    optionsPartie = e.options;
}

void TfrmMain::ecritExtras()
{
    ExtraSettings extras(cheminExtraSettings(m_env.fichiersSettings().ecrit));
    extras.setPegMarks(marquesPions);
    if (partieEnCours)
        extras.setStoredGame(QString::fromStdString(CodeEnLettres(combinaison, nbPions)),
            StoredGameExtras { partieAssistee, optionsPartie });
    extras.sync();
}

} // namespace cq
