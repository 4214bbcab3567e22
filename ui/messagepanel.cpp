// The message panel: the two confirmations of a running game and the end of a game.
#include "game/frmmain.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/textes.h"

namespace cq
{

// Opens the question and returns at once. The answer comes later through ImageAccueilMouseUp,
// which calls SuiteConfirmation when the player validates.
void TfrmMain::DemandeConfirmation(int kind)
{
    if (const TextesMessage *t = textesMessage(indexLangue)) {
        LblTitreMessage->setCaption(QString::fromUtf8(t->titreConfirmation));
        MemoMessage->setCaption(texteConfirmation(indexLangue, kind));
    }
    // Set before the layout, which takes the button's hidden flag as an input.
    ImageBtnAnnuler->show();
    PositionneMessage(kind);
    PnlMessage->show();
    PnlMessage->raise();
    ActivePanneaux(false);
    // ActivePanneaux leaves the panels themselves enabled, so a choice panel open under the
    // message is blocked here; closing the message enables it again.
    if (!PnlChoixJeu->isHidden())
        PnlChoixJeu->setEnabled(false);
    Situation = kind;
}

void TfrmMain::MessageFinPartie(int outcome)
{
    if (const TextesMessage *t = textesMessage(indexLangue)) {
        const bool gagne = outcome == 1;
        LblTitreMessage->setCaption(QString::fromUtf8(gagne ? t->titreGagne : t->titrePerdu));
        MemoMessage->setCaption(gagne ? texteGagne(indexLangue, tour, texteCompteur())
                                      : textePerdu(indexLangue, texteCompteur()));
    }
    ImageBtnAnnuler->hide();
    // End-of-game kinds share the confirmations' numbering: a win, outcome 1, becomes 4, which
    // SuiteConfirmation sends to the score check.
    PositionneMessage(outcome + 3);
    PnlMessage->show();
    PnlMessage->raise();
    ActivePanneaux(false);
    Situation = outcome + 3;
}

void TfrmMain::PositionneMessage(int kind)
{
    // The cq:: prefix reaches the free layout function, which this method's own name hides.
    // isHidden() reads the button's own flag, so it holds even while the panel around it is not
    // shown yet.
    const MiseEnPageMessage m = cq::PositionneMessage(kind, client->size(), !ImageBtnAnnuler->isHidden());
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
    auto boutonJouer = [this] {
        Bouton = TrouveParTag(PnlControles, 2);
        if (Bouton)
            ChargeImage(Bouton, QStringLiteral("jouer_normal"));
    };
    // Situation still holds the kind set when the message opened; a kind without a case needs
    // nothing beyond the closed panel.
    switch (Situation) {
    case 1:
        FinPartie();
        boutonJouer();
        OuvreChoixJeu();
        break;
    case 2:
        FinPartie();
        if (Bouton)
            ChargeImage(Bouton, QStringLiteral("jouer_normal"));
        break;
    case 4:
        VerifieMeilleurScore();
        break;
    case 7:
        FinPartie();
        boutonJouer();
        OuvreMeilleuresParties();
        break;
    default:
        break;
    }
}

} // namespace cq
