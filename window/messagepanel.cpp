// The message panel: the two confirmations of a running game and the end of a game.
#include "game/scoring.h"
#include "settings/recordsstore.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/textes.h"
#include "window/frmmain.h"
#include "window/scoresenligne.h"

namespace cq
{

// Only asks: the game goes on unchanged until the player validates, and SuiteConfirmation then
// acts on the kind of message. With no texts for the language the panel still opens, with an empty
// title and text.
void TfrmMain::DemandeConfirmation(TypeMessage kind)
{
    QString titre, texte;
    if (const TextesMessage *t = textesMessage(indexLangue)) {
        titre = QString::fromUtf8(t->titreConfirmation);
        texte = texteConfirmation(indexLangue, kind);
    }
    ouvreMessageTexte(kind, titre, texte);
    // The question can come up over the open choice panel, which ActivePanneaux does not disable;
    // its rows must not answer meanwhile. fermeMessage enables it again.
    if (m_choixJeu->ouvert())
        m_choixJeu->panneau()->setEnabled(false);
}

// Any outcome other than Gagne counts as a loss. The winning text also gives the number of the row
// reached, the losing one just the counter.
void TfrmMain::MessageFinPartie(Suite outcome)
{
    const bool gagne = outcome == Suite::Gagne;
    QString titre, texte;
    if (const TextesMessage *t = textesMessage(indexLangue)) {
        titre = QString::fromUtf8(gagne ? t->titreGagne : t->titrePerdu);
        texte = gagne ? texteGagne(indexLangue, jeu().tour, texteCompteur())
                      : textePerdu(indexLangue, texteCompteur());
    }
    ouvreMessageTexte(gagne ? TypeMessage::Gagne : TypeMessage::Perdu, titre, texte);
}

// The common way in for every message, the computer's game included. The page is disabled last,
// once the panel is up.
void TfrmMain::ouvreMessageTexte(TypeMessage kind, const QString &titre, const QString &texte)
{
    m_clignotement->arrete();
    m_message->affiche(kind, titre, texte, client->size());
    ActivePanneaux(false);
}

// Called by fermeMessage after the panel is closed and only when the player validated, so a case
// is free to open another panel. Where a game is given up, that comes first: the button and
// whatever opens next must find no game running.
void TfrmMain::SuiteConfirmation()
{
    switch (m_message->situation()) {
    case TypeMessage::ChangementJeu:
        m_session.abandonne();
        actualiseBoutonJouer();
        OuvreChoixJeu();
        break;
    case TypeMessage::Abandon:
        m_session.abandonne();
        actualiseBoutonJouer();
        break;
    case TypeMessage::Gagne:
        // A game won with a hint never goes to the online scores.
        if (!m_session.partieAssistee())
            m_scores->VerifieMeilleurScore();
        break;
    case TypeMessage::MeilleuresParties:
        m_session.abandonne();
        actualiseBoutonJouer();
        m_scores->OuvreMeilleuresParties();
        break;
    case TypeMessage::Ordinateur:
        m_session.abandonne();
        actualiseBoutonJouer();
        lanceOrdinateur();
        break;
    // These messages only inform, and closing them was enough. After ReponseImpossible, for
    // instance, the player is back on the same row with the key pegs still to correct.
    case TypeMessage::Perdu:
    case TypeMessage::Aucun:
    case TypeMessage::ReponseImpossible:
    case TypeMessage::OrdinateurGagne:
    case TypeMessage::OrdinateurPerdu:
        break;
    }
}

} // namespace cq
