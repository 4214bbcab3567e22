// The control column's five buttons, its hover help, the main menu, and the
// blink of an open panel when the player clicks beside it.
#include "board/layout.h"
#include "game/environment.h"
#include "game/frmmain.h"
#include "ui/controls/control.h"
#include "ui/textes.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace cq
{

namespace
{

    // Button pictures by tag; tag 2 shows the stop picture while a game runs.
    const char *const kBoutons[] = { "", "valider", "jouer", "options", "taille", "quitter" };

    // The tag indexes kBoutons without a check, so callers must pass 1 to 5, as the loop in
    // CreerBoutons and the test in BtnMouseDown ensure.
    QString nomBouton(int tag, bool partieEnCours)
    {
        if (tag == 2 && partieEnCours)
            return QStringLiteral("arreter");
        return QString::fromLatin1(kBoutons[tag]);
    }

} // namespace

// Tags run from 1 to 5 while the rectangles are counted from 0, hence i - 1. The buttons are
// children of PnlControles, which owns them and is where BtnMouseUp later looks one up by tag.
void TfrmMain::CreerBoutons()
{
    const auto places = rectsBoutonsCrees(PnlControles->size());
    for (int i = 1; i <= 5; ++i) {
        auto *b = new ImageControl(PnlControles, QStringLiteral("Btn%1").arg(i), i);
        b->setGeometry(places[std::size_t(i - 1)]);
        ChargeImage(b, nomBouton(i, false) + QStringLiteral("_normal"));
        // The signals do not say which control sent them, so each lambda captures its button. The
        // mouse button they carry is dropped: a right press acts like a left one.
        connect(b, &Control::mouseDown, this, [this, b] { BtnMouseDown(b); });
        connect(b, &Control::mouseUp, this, [this, b] { BtnMouseUp(b); });
        connect(b, &Control::entered, this, [this, b] { ImageBtnMouseEnter(b); });
        connect(b, &Control::left, this, [this, b] { ImageBtnMouseLeave(b); });
        b->show();
    }
}

void TfrmMain::BtnMouseDown(Control *sender)
{
    const int tag = sender->tag();
    if (tag < 1 || tag > 5)
        return;
    ChargeImage(sender, nomBouton(tag, partieEnCours) + QStringLiteral("_actif"));
    m_env.traiteEvenements();
    if (!sansSon)
        JoueSon(QStringLiteral("pion_leve"));
}

// Actions hang on mouseUp rather than clicked, so they run even when the pointer has left the
// button before the release. Each case puts the idle picture back before it acts.
void TfrmMain::BtnMouseUp(Control *sender)
{
    switch (sender->tag()) {
    case 1:
        ChargeImage(sender, QStringLiteral("valider_normal"));
        if (partieEnCours) {
            EvalueCoup();
        } else {
            // Validating with no game running starts one. The play button was not the one pressed,
            // so it must be found by its tag and given the stop picture here.
            Bouton = TrouveParTag(PnlControles, 2);
            if (Bouton)
                ChargeImage(Bouton, QStringLiteral("arreter_normal"));
            DemarrePartie(false);
        }
        break;
    case 2:
        // The stop picture suits both branches: either a game is still running while the
        // confirmation is asked, or one is about to start.
        ChargeImage(sender, QStringLiteral("arreter_normal"));
        if (partieEnCours) {
            Bouton = sender;
            DemandeConfirmation(2);
        } else {
            DemarrePartie(false);
        }
        break;
    case 3:
        ChargeImage(sender, QStringLiteral("options_normal"));
        positionnePanneau(PnlOptionsJeu);
        PnlOptionsJeu->show();
        ActivePanneaux(false);
        break;
    case 4:
        ChargeImage(sender, QStringLiteral("taille_normal"));
        if (partieEnCours)
            DemandeConfirmation(1);
        else
            OuvreChoixJeu();
        break;
    case 5:
        ChargeImage(sender, QStringLiteral("quitter_normal"));
        AffichePage(1);
        break;
    default:
        break;
    }
}

void TfrmMain::ImageBtnMouseEnter(Control *sender)
{
    // Built anew at each entry, so the second text follows partieEnCours. The null entry for tag 0
    // is never read, thanks to the range test below.
    const QString *textes[] = { nullptr, &AideValiderStr, partieEnCours ? &AideArreterStr : &AideJouerStr,
        &AideOptionsStr, &AideChoixJeuStr, &AideQuitterStr };
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 5)
        PnlAide->setCaption(*textes[tag]);
}

void TfrmMain::ImageBtnMouseLeave(Control *)
{
    PnlAide->setCaption(QString());
}

void TfrmMain::MenuClick()
{
    for (QAction *a : { ActionAide, ActionAPropos, ActionAffichPlateauComplet, ActionTelecharger })
        a->setVisible(!FenOuverte);
    if (FenOuverte)
        SignaleFenetreOuverte();
}

void TfrmMain::FormClick()
{
    if (FenOuverte)
        SignaleFenetreOuverte();
}

// Picks the title and button of the open panel, which TimerClignoteTimer then blinks. The order of
// the table matters: the first panel not hidden wins, so a message comes before any other panel
// open with it.
void TfrmMain::SignaleFenetreOuverte()
{
    const struct {
        Panel *panel;
        Control *bouton;
        Control *titre;
    } paires[] = {
        { PnlMessage, ImageBtnAnnuler->isHidden() ? ImageBtnValider : ImageBtnAnnuler, LblTitreMessage },
        { PnlLanguage, ImageBtnOK4, LblTitreLangage },
        { PnlChoixJeu, ImageBtnOK2, LblTitreChoixJeu },
        { PnlOptionsJeu, ImageBtnOK3, LblTitreOptionsJeu },
        { PnlAProposDe, ImageBtnOK5, LblTitreAProposDe },
    };
    for (const auto &p : paires) {
        if (p.panel->isHidden())
            continue;
        BoutonCour = p.bouton;
        TitreCour = p.titre;
        break;
    }
    // Counting again from zero gives a new click beside the panel a full blink, even if the last
    // one was still going on.
    Clignotement = 0;
    TimerClignote->start();
    if (!sansSon)
        JoueSon(QStringLiteral("erreur"));
}

void TfrmMain::TimerClignoteTimer()
{
    if (!BoutonCour || !TitreCour)
        return;
    Etat = !Etat;
    ++Clignotement;
    TitreCour->setVisible(Etat);
    BoutonCour->setVisible(Etat);
    // The eleventh tick ends the blink. Etat is not reset between runs and eleven flips is an odd
    // number: a run begun at false ends at true, and the next would end at false, with both
    // controls hidden. Showing them here makes the end the same either way.
    if (Clignotement > 10) {
        TitreCour->show();
        BoutonCour->show();
        TimerClignote->stop();
    }
}

void TfrmMain::ActionPartiesExecute()
{
    if (partieEnCours)
        DemandeConfirmation(7);
    else
        OuvreMeilleuresParties();
}

// With no texts for the language, all captions stay as they were. The help strings are only stored
// here; ImageBtnMouseEnter shows them the next time the pointer enters a button.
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
    // These two copy texts already on display, so they come after the menu title is set, and the
    // title of the about panel must be translated before this method is called.
    ActionAide->setText(Aide1->title());
    ActionAPropos->setText(LblTitreAProposDe->caption());
}

void TfrmMain::VerifieMeilleurScore() { }

void TfrmMain::OuvreMeilleuresParties() { }

} // namespace cq
