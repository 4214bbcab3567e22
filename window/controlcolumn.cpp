// The control column's five buttons, its hover help, the main menu, and the
// blink of an open panel when the player clicks beside it.
#include "board/layout.h"
#include "environment/environment.h"
#include "ui/boutons.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/sons.h"
#include "ui/textes.h"
#include "window/frmmain.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <optional>

namespace cq
{

void TfrmMain::CreerBoutons()
{
    const auto places = rectsBoutonsCrees(PnlControles->size());
    for (int i = 1; i <= kNbBoutonsColonne; ++i) {
        auto *b = new ImageControl(PnlControles, QStringLiteral("Btn%1").arg(i), i);
        b->setGeometry(places[std::size_t(i - 1)]);
        ChargeImage(b, imageBoutonColonne(BoutonColonne(i), false, false));
        connect(b, &Control::mouseDown, this, [this, b] { BtnMouseDown(b); });
        connect(b, &Control::mouseUp, this, [this, b] { BtnMouseUp(b); });
        connect(b, &Control::entered, this, [this, b] { ImageBtnMouseEnter(b); });
        connect(b, &Control::left, this, [this, b] { ImageBtnMouseLeave(b); });
        b->show();
    }
}

void TfrmMain::actualiseBoutonJouer()
{
    Bouton = TrouveParTag(PnlControles, int(BoutonColonne::Jouer));
    if (Bouton)
        ChargeImage(Bouton, imageBoutonColonne(BoutonColonne::Jouer, jeu().partieEnCours, false));
}

void TfrmMain::BtnMouseDown(Control *sender)
{
    const QString image = imageBoutonColonne(BoutonColonne(sender->tag()), jeu().partieEnCours, true);
    if (image.isEmpty())
        return;
    ChargeImage(sender, image);
    m_env.traiteEvenements();
    JoueSon(Son::PionLeve);
}

void TfrmMain::BtnMouseUp(Control *sender)
{
    const Occupation occupation(*this);
    const auto bouton = BoutonColonne(sender->tag());
    ChargeImage(sender, imageBoutonColonne(bouton, jeu().partieEnCours, false));
    switch (bouton) {
    case BoutonColonne::Valider:
        return jeu().partieEnCours ? valideRangee() : lancePartie(false);
    case BoutonColonne::Jouer:
        return boutonJouer(sender);
    case BoutonColonne::Options:
        return ouvrePanneau(*m_optionsJeu, &TfrmMain::AjusteOptionsJeu);
    case BoutonColonne::Taille:
        return jeu().partieEnCours ? DemandeConfirmation(TypeMessage::ChangementJeu) : OuvreChoixJeu();
    case BoutonColonne::Quitter:
        return AffichePage(1);
    }
}

void TfrmMain::boutonJouer(Control *sender)
{
    if (!jeu().partieEnCours)
        return lancePartie(false);
    // The button keeps its stop picture while the question is open.
    Bouton = sender;
    DemandeConfirmation(TypeMessage::Abandon);
}

void TfrmMain::ImageBtnMouseEnter(Control *sender)
{
    const QString *textes[]
        = { nullptr, &AideValiderStr, jeu().partieEnCours ? &AideArreterStr : &AideJouerStr, &AideOptionsStr,
              &AideChoixJeuStr, &AideQuitterStr };
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 5)
        PnlAide->setCaption(*textes[tag]);
}

void TfrmMain::ImageBtnMouseLeave(Control *)
{
    PnlAide->setCaption(texteAideEtape());
}

void TfrmMain::MenuClick()
{
    for (QAction *a : { ActionAide, ActionAPropos, ActionAffichPlateauComplet, ActionTelecharger,
             ActionIndice, ActionRecords, ActionMarques, SeparateurOrdinateur, ActionOrdinateur,
             ActionsForce[0], ActionsForce[1], ActionsForce[2], ActionClesJoueur })
        a->setVisible(!FenOuverte);
    ActionMarques->setChecked(marquesPions);
    if (FenOuverte)
        SignaleFenetreOuverte();
}

void TfrmMain::FormClick()
{
    if (FenOuverte)
        SignaleFenetreOuverte();
}

void TfrmMain::SignaleFenetreOuverte()
{
    arreteClignotement();
    // The open panel's title and the button that takes it away blink together.
    if (const PanneauFenetre *p = panneauOuvert()) {
        BoutonCour = p->boutonFermeture();
        TitreCour = p->titre();
    }
    Clignotement = 0;
    TimerClignote->start();
    JoueSon(Son::Erreur);
}

void TfrmMain::arreteClignotement()
{
    // A blink that runs may be in its hidden phase: its pair shows again
    // before another pair or another message takes over, or it stays hidden.
    if (!TimerClignote->isActive())
        return;
    TimerClignote->stop();
    for (Control *c : { BoutonCour, TitreCour })
        if (c)
            c->show();
}

void TfrmMain::TimerClignoteTimer()
{
    if (!BoutonCour || !TitreCour)
        return;
    Etat = !Etat;
    ++Clignotement;
    TitreCour->setVisible(Etat);
    BoutonCour->setVisible(Etat);
    if (Clignotement > 10) {
        TitreCour->show();
        BoutonCour->show();
        TimerClignote->stop();
    }
}

void TfrmMain::ActionPartiesExecute()
{
    if (jeu().partieEnCours)
        DemandeConfirmation(TypeMessage::MeilleuresParties);
    else
        OuvreMeilleuresParties();
}

void TfrmMain::TraduitControles()
{
    const TextesControles *t = textesControles(indexLangue);
    if (!t)
        return;
    PnlEssai->setCaption(QString::fromUtf8(t->essai));
    PnlTemps->setCaption(QString::fromUtf8(t->temps));
    AideValiderStr = QString::fromUtf8(t->aideValider);
    AideJouerStr = QString::fromUtf8(t->aideJouer);
    AideArreterStr = QString::fromUtf8(t->aideArreter);
    AideOptionsStr = QString::fromUtf8(t->aideOptions);
    AideChoixJeuStr = QString::fromUtf8(t->aideChoixJeu);
    AideQuitterStr = QString::fromUtf8(t->aideQuitter);
    // The help line of the computer's game speaks the new language too.
    PnlAide->setCaption(texteAideEtape());
}

void TfrmMain::TraduitMenu()
{
    if (const TextesMenu *t = textesMenu(indexLangue)) {
        Aide1->setTitle(QString::fromUtf8(t->aide));
        Affichage1->setTitle(QString::fromUtf8(t->affichage));
        ActionAffichPlateauComplet->setText(QString::fromUtf8(t->plateauComplet));
        ActionMeilleursScores->setText(QString::fromUtf8(t->meilleursScores));
        ActionParties->setText(QString::fromUtf8(t->parties));
        Nouvelleversion1->setTitle(QString::fromUtf8(t->nouvelleVersion));
        ActionTelecharger->setText(QString::fromUtf8(t->telecharger));
    }
    TraduitMenuExtras();
    // The help item says what its menu's title says; the about item, the
    // about panel's title.
    if (const TextesMenu *t = textesMenu(indexLangue))
        ActionAide->setText(QString::fromUtf8(t->aide));
    if (const TextesTitres *t = textesTitres(indexLangue))
        ActionAPropos->setText(QString::fromUtf8(t->aPropos));
}

} // namespace cq
