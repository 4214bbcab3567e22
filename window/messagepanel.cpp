// The message panel: the two confirmations of a running game and the end of a game.
#include "game/scoring.h"
#include "settings/recordsstore.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/textes.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::DemandeConfirmation(TypeMessage kind)
{
    if (const TextesMessage *t = textesMessage(indexLangue)) {
        LblTitreMessage->setCaption(QString::fromUtf8(t->titreConfirmation));
        MemoMessage->setCaption(texteConfirmation(indexLangue, kind));
    }
    ouvreMessage(kind);
    if (!PnlChoixJeu->isHidden())
        PnlChoixJeu->setEnabled(false);
}

void TfrmMain::MessageFinPartie(Suite outcome)
{
    const bool gagne = outcome == Suite::Gagne;
    if (const TextesMessage *t = textesMessage(indexLangue)) {
        LblTitreMessage->setCaption(QString::fromUtf8(gagne ? t->titreGagne : t->titrePerdu));
        MemoMessage->setCaption(gagne ? texteGagne(indexLangue, jeu().tour, texteCompteur())
                                      : textePerdu(indexLangue, texteCompteur()));
    }
    ouvreMessage(gagne ? TypeMessage::Gagne : TypeMessage::Perdu);
}

void TfrmMain::ouvreMessageTexte(TypeMessage kind, const QString &titre, const QString &texte)
{
    LblTitreMessage->setCaption(titre);
    MemoMessage->setCaption(texte);
    ouvreMessage(kind);
}

void TfrmMain::ouvreMessage(TypeMessage kind)
{
    arreteClignotement();
    ImageBtnAnnuler->setVisible(messageAvecAnnuler(kind));
    PositionneMessage(kind);
    PnlMessage->show();
    PnlMessage->raise();
    ActivePanneaux(false);
    Situation = kind;
}

void TfrmMain::PositionneMessage(TypeMessage kind)
{
    // By the kind, not by what shows: a blink may be hiding the cancel button.
    const MiseEnPageMessage m = cq::PositionneMessage(kind, client->size(), messageAvecAnnuler(kind));
    PnlMessage->setGeometry(m.panneau);
    Image3->setGeometry(0, 0, m.panneau.width(), m.panneau.height());
    LblTitreMessage->setFontHeight(m.policeTitre);
    LblTitreMessage->setGeometry(m.titre);
    MemoMessage->setFontHeight(m.policeMemo);
    MemoMessage->setGeometry(m.memo);
    ImageBtnValider->setGeometry(m.valider);
    ImageBtnAnnuler->setGeometry(m.annuler);
}

void TfrmMain::SuiteConfirmation()
{
    switch (Situation) {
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
            VerifieMeilleurScore();
        break;
    case TypeMessage::MeilleuresParties:
        m_session.abandonne();
        actualiseBoutonJouer();
        OuvreMeilleuresParties();
        break;
    case TypeMessage::Ordinateur:
        m_session.abandonne();
        actualiseBoutonJouer();
        lanceOrdinateur();
        break;
    case TypeMessage::Perdu:
    case TypeMessage::Aucun:
    case TypeMessage::ReponseImpossible:
    case TypeMessage::OrdinateurGagne:
    case TypeMessage::OrdinateurPerdu:
        break;
    }
}

} // namespace cq
