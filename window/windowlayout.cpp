// Laying out the window: the board and its pieces, the palette strip, the
// scroll bar, the control column and the home page, for the current size.
#include "assets/imagecollection.h"
#include "board/layout.h"
#include "board/rounding.h"
#include "environment/environment.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

#include <QMenuBar>
#include <QTimer>

namespace cq
{

// Fits the window's contents to the client area. A resize refreshes the board's measures, then
// lays out the page being shown and the open panels; a page change records the page, switches
// visibility and runs the same layout steps. The board is fitted before the column, which takes
// its width from the result. The margin helpers convert between outer window sizes and the inner
// ones resize expects.
void TfrmMain::AjustePlateau()
{
    // In a client no wider than kLargeurColonne the subtraction gives zero or less, so the view
    // keeps at least one pixel.
    const int largeurVue = std::max(1, client->width() - kLargeurColonne);
    const Defilement d = m_plateau->ajuste(client->size(), largeurVue);
    // The board panel's width is read only after ajuste has run, along with whether the scroll bar
    // shows.
    const int colonne = largeurColonne(client->width(), largeurVue, m_plateau->panneau()->width(), d.visible);
    m_colonne->panneau()->setGeometry(client->width() - colonne, 0, colonne, client->height());
    DimensionneColonne();
    const std::initializer_list<const PanneauFenetre *> dessus
        = { m_choixJeu, m_optionsJeu, m_message, m_aPropos };
    for (const PanneauFenetre *p : dessus)
        p->panneau()->raise();
    // The viewport shows again, unless the board page is not the one shown.
    m_plateau->defilement()->setVisible(m_page == Page::Plateau);
}

void TfrmMain::DimensionneColonne()
{
    m_colonne->ajuste();
}

void TfrmMain::FormResize()
{
    // The measures come first because the layouts below rely on them.
    m_plateau->DefinitMesures();
    m_accueil->page()->setGeometry(client->rect());
    if (m_page == Page::Accueil) {
        AjusteAccueil();
        AjusteAideAccueil();
    }
    if (m_choixLangue->ouvert())
        AjusteChoixLangue();
    // Skipped while m_plateauEntierEnCours is set.
    if (m_page == Page::Plateau && !m_plateauEntierEnCours)
        AjustePlateau();
    if (m_choixJeu->ouvert())
        AjusteChoixJeu();
    if (m_optionsJeu->ouvert())
        AjusteOptionsJeu();
    if (m_aPropos->ouvert())
        AjusteAPropos();
    if (m_message->ouvert())
        m_message->positionne(client->size());
    // The language panel, shown or not, always fits the window.
    AjusteChoixLangue();
}

void TfrmMain::AffichePage(Page page)
{
    // Stored before any layout, since AjustePlateau reads m_page to decide whether the viewport
    // shows.
    m_page = page;
    const bool plateau = page == Page::Plateau;
    m_accueil->page()->setVisible(!plateau);
    m_plateau->panneau()->setVisible(plateau);
    m_plateau->defilement()->setVisible(plateau);
    m_colonne->panneau()->setVisible(plateau);
    if (!plateau) {
        m_plateau->bande()->hide();
        m_plateau->barre()->hide();
        m_accueil->page()->setGeometry(client->rect());
        AjusteAccueil();
        AjusteAideAccueil();
    }
    if (plateau)
        AjustePlateau();
}

void TfrmMain::AjusteAccueil()
{
    m_accueil->ajuste(client->size());
    m_plateau->barre()->hide();
}

QMargins TfrmMain::margesFenetre() const
{
    const QRect cadre = frameGeometry();
    const QRect interieur = geometry();
    // A frame top at 100 and contents at 130 give a top margin of 30.
    return QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(),
        cadre.right() - interieur.right(), cadre.bottom() - interieur.bottom());
}

QMargins TfrmMain::cadreClient() const
{
    // Adds the client's vertical offset inside the window to the top margin.
    return margesFenetre() + QMargins(0, client->mapTo(this, QPoint(0, 0)).y(), 0, 0);
}

void TfrmMain::TailleDePremierDemarrage()
{
    const FenetreInitiale f = fenetreInitiale(m_plateau->mesures(), m_env.zoneTravail(), cadreClient());
    move(f.exterieur.topLeft());
    // resize excludes the frame, so the margins come off the outer size.
    resize(f.exterieur.size().shrunkBy(margesFenetre()));
    m_plateau->bande()->hide();
    m_plateau->barre()->hide();
}

} // namespace cq
