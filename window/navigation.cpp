// The home page's buttons and the panel windows: every picture button is
// dispatched here by its tag, and an open panel blocks the page behind it.
#include "environment/environment.h"
#include "ui/boutons.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/sons.h"
#include "ui/textes.h"
#include "window/frmmain.h"

namespace cq
{

// The pressed picture is loaded, then pending events are handled so that it is painted before the
// sound starts. A tag without a picture keeps the one it has.
void TfrmMain::ImageAccueilMouseDown(Control *sender)
{
    const QString image = imageBoutonImage(sender->tag(), PrefixeLangue, true);
    if (!image.isEmpty())
        ChargeImage(sender, image);
    m_env.traiteEvenements();
    JoueSon(Son::PionLeve);
}

void TfrmMain::ImageAccueilMouseUp(Control *sender)
{
    // Held until the action returns, so everything the button sets off counts as one step and code
    // that tests occupe() stays out of it.
    const Occupation occupation(*this);
    const int tag = sender->tag();
    const QString image = imageBoutonImage(tag, PrefixeLangue, false);
    if (!image.isEmpty())
        ChargeImage(sender, image);
    actionBoutonImage(BoutonImage(tag));
}

void TfrmMain::actionBoutonImage(BoutonImage bouton)
{
    switch (bouton) {
    case BoutonImage::Aide:
        // Help asked from the home page's own button has no game to return to. ActionAideExecute
        // sets the flag when the help is asked from the board, and OkAide reads it to choose the
        // page.
        AidePendantJeu = false;
        return AfficheAide();
    case BoutonImage::Langue:
        return ouvrePanneau(*m_choixLangue, &TfrmMain::AjusteChoixLangue);
    case BoutonImage::Jouer:
        return AffichePage(Page::Plateau);
    case BoutonImage::Quitter:
        close();
        return;
    case BoutonImage::OkAide:
        FermeAide();
        if (AidePendantJeu)
            AffichePage(Page::Plateau);
        return;
    case BoutonImage::OkChoixJeu:
        return fermeChoixJeu();
    case BoutonImage::OkOptions:
        return fermePanneau(*m_optionsJeu);
    case BoutonImage::OkLangue:
        return fermePanneau(*m_choixLangue);
    case BoutonImage::Valider:
    case BoutonImage::Annuler:
        return fermeMessage(bouton == BoutonImage::Valider);
    case BoutonImage::OkAPropos:
        return fermePanneau(*m_aPropos);
    }
}

// The panel is laid out for the window's present size before it is shown, so it does not appear at
// an old place first.
void TfrmMain::ouvrePanneau(PanneauFenetre &panneau, void (TfrmMain::*ajuste)())
{
    (this->*ajuste)();
    panneau.montre();
    ActivePanneaux(false);
}

void TfrmMain::fermePanneau(PanneauFenetre &panneau)
{
    // Hidden before the page is enabled: ActivePanneaux asks whether a panel is still open and
    // would keep the page disabled.
    panneau.cache();
    ActivePanneaux(true);
}

void TfrmMain::fermeChoixJeu()
{
    m_choixJeu->cache();
    // Rebuilding the board is needed only for another game; choosing the same one again leaves the
    // pegs alone. The old pegs go before the new board is built.
    if (jeu().indexJeu != jeu().OldindexJeu) {
        DetruitPions();
        ConstruitPlateau();
    }
    ActivePanneaux(true);
}

// The choice panel is freed on either answer, since the player may have cancelled to go on
// choosing. SuiteConfirmation comes last because it can open a panel itself, which must not be
// closed or unblocked here.
void TfrmMain::fermeMessage(bool valide)
{
    fermePanneau(*m_message);
    if (m_choixJeu->ouvert())
        m_choixJeu->panneau()->setEnabled(true);
    if (valide)
        SuiteConfirmation();
}

void TfrmMain::ActivePanneaux(bool actif)
{
    // A request to enable is refused while a panel remains open, as when a confirmation closes
    // over the choice panel. FenOuverte takes the corrected value, and the computer's game waits
    // on it.
    if (panneauOuvert())
        actif = false;
    FenOuverte = !actif;
    for (QWidget *w :
        { static_cast<QWidget *>(m_plateau->panneau()), static_cast<QWidget *>(m_colonne->panneau()),
            static_cast<QWidget *>(m_accueil->page()), static_cast<QWidget *>(m_plateau->barre()),
            static_cast<QWidget *>(m_plateau->defilement()), static_cast<QWidget *>(m_plateau->bande()) })
        w->setEnabled(actif);
}

QStringList TfrmMain::imagesAccueil() const
{
    const Langue *l = langue(indexLangue);
    return EcranAccueil::imagesAccueil(l ? QString::fromLatin1(l->prefixe) : PrefixeLangue);
}

void TfrmMain::TraduitAccueil()
{
    // The prefix is stored before the page is translated because the button handlers also name
    // their pictures with it. An unknown language keeps the previous prefix.
    if (const Langue *l = langue(indexLangue))
        PrefixeLangue = QString::fromLatin1(l->prefixe);
    m_accueil->traduit(PrefixeLangue);
    AjusteAccueil();
}

void TfrmMain::OuvreChoixJeu()
{
    m_session.retientCategorie();
    ouvrePanneau(*m_choixJeu, &TfrmMain::AjusteChoixJeu);
}

} // namespace cq
