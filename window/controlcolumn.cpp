// The control column's five buttons, its hover help, the main menu, and the
// blink of an open panel when the player clicks beside it.
#include "board/layout.h"
#include "environment/environment.h"
#include "ui/boutons.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/sons.h"
#include "ui/textes.h"
#include "ui/textesextra.h"
#include "window/frmmain.h"
#include "window/scoresenligne.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <optional>

namespace cq
{

void TfrmMain::CreerBoutons()
{
    m_colonne->creeBoutons();
}

void TfrmMain::actualiseBoutonJouer()
{
    m_colonne->montreBouton(BoutonColonne::Jouer, jeu().partieEnCours, false);
}

void TfrmMain::BtnMouseDown(BoutonColonne bouton)
{
    if (imageBoutonColonne(bouton, jeu().partieEnCours, true).isEmpty())
        return;
    m_colonne->montreBouton(bouton, jeu().partieEnCours, true);
    m_env.traiteEvenements();
    JoueSon(Son::PionLeve);
}

void TfrmMain::BtnMouseUp(BoutonColonne bouton)
{
    const Occupation occupation(*this);
    m_colonne->montreBouton(bouton, jeu().partieEnCours, false);
    switch (bouton) {
    case BoutonColonne::Valider:
        return jeu().partieEnCours ? valideRangee() : lancePartie(false);
    case BoutonColonne::Jouer:
        return boutonJouer();
    case BoutonColonne::Options:
        return ouvrePanneau(*m_optionsJeu, &TfrmMain::AjusteOptionsJeu);
    case BoutonColonne::Taille:
        return jeu().partieEnCours ? DemandeConfirmation(TypeMessage::ChangementJeu) : OuvreChoixJeu();
    case BoutonColonne::Quitter:
        return AffichePage(Page::Accueil);
    }
}

void TfrmMain::boutonJouer()
{
    // The button keeps its stop picture while the question is open.
    if (!jeu().partieEnCours)
        return lancePartie(false);
    DemandeConfirmation(TypeMessage::Abandon);
}

void TfrmMain::ImageBtnMouseEnter(BoutonColonne bouton)
{
    m_colonne->aide()->setCaption(m_colonne->texteAide(bouton, jeu().partieEnCours));
}

void TfrmMain::ImageBtnMouseLeave()
{
    m_colonne->aide()->setCaption(texteAideEtape());
}

void TfrmMain::MenuClick()
{
    m_menu->montreItems(!FenOuverte);
    m_menu->montreMarques(m_plateau->marquesPions());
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
    m_clignotement->arrete();
    // The open panel's title and the button that takes it away blink together.
    if (const PanneauFenetre *p = panneauOuvert())
        m_clignotement->demarre(p->boutonFermeture(), p->titre());
    JoueSon(Son::Erreur);
}

void TfrmMain::ActionPartiesExecute()
{
    if (jeu().partieEnCours)
        DemandeConfirmation(TypeMessage::MeilleuresParties);
    else
        m_scores->OuvreMeilleuresParties();
}

void TfrmMain::TraduitControles()
{
    const TextesControles *t = textesControles(indexLangue);
    if (!t)
        return;
    m_colonne->traduit(*t);
    // The help line of the computer's game speaks the new language too.
    m_colonne->aide()->setCaption(texteAideEtape());
}

void TfrmMain::TraduitMenu()
{
    const TextesExtra *extra = textesExtra(indexLangue);
    m_menu->traduit(textesMenu(indexLangue), textesTitres(indexLangue), extra ? *extra : *textesExtra(2));
}

} // namespace cq
