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

void TfrmMain::DefinitMesures()
{
    if (const auto m = cq::DefinitMesures(jeu().nbPions, jeu().nbCouleurs)) {
        mesures = *m;
    }
}

void TfrmMain::AjustePlateau()
{
    m_plateau->defilement()->hide();
    const int largeurVue = std::max(1, client->width() - kLargeurColonne);
    const Layout l = ajusteImagePlateau(largeurVue);
    const Defilement d = calculeDefilement(
        client->size(), largeurVue, m_plateau->panneau()->height(), l.taillePion().height());
    placeDefilement(d, largeurVue);
    const int colonne = largeurColonne(client->width(), largeurVue, m_plateau->panneau()->width(), d.visible);
    m_colonne->panneau()->setGeometry(client->width() - colonne, 0, colonne, client->height());
    placeMarquesCacheCurseur(l);
    m_plateau->placePieces(l, d.hauteurBande, jeu().couleur);
    DimensionneColonne();
    const std::initializer_list<const PanneauFenetre *> dessus
        = { m_choixJeu, m_optionsJeu, m_message, m_aPropos };
    for (const PanneauFenetre *p : dessus)
        p->panneau()->raise();
    // The viewport shows again, unless the board page is not the one shown.
    m_plateau->defilement()->setVisible(!m_plateau->panneau()->isHidden());
}

Layout TfrmMain::ajusteImagePlateau(int largeurVue)
{
    m_plateau->defilement()->setGeometry(0, 0, largeurVue, m_plateau->defilement()->height());
    const int hauteur = hauteurPlateau(mesures, largeurVue);
    m_plateau->panneau()->setGeometry(0, m_plateau->panneau()->y(), largeurVue, hauteur);
    m_plateau->image()->setGeometry(0, 0, largeurVue, hauteur);
    chargeImagePlateau(largeurVue);
    // The scale is read back from the picture's real size.
    const Echelle e = echelle(mesures, m_plateau->image()->size());
    coeffX = e.coeffX;
    coeffY = e.coeffY;
    return Layout(mesures, e);
}

void TfrmMain::placeDefilement(const Defilement &d, int largeurVue)
{
    m_plateau->bande()->setGeometry(0, d.hautBande, largeurVue, d.hauteurBande);
    m_plateau->bande()->setVisible(d.visible);
    m_plateau->defilement()->setGeometry(0, 0, largeurVue, d.hauteurVue);
    m_plateau->ascenseur()->setTag(d.etendue);
    m_plateau->barre()->setVisible(d.visible);
    if (!d.visible)
        return;
    m_plateau->barre()->raise();
    m_plateau->barre()->setGeometry(d.piste);
    m_plateau->ascenseur()->raise();
    m_plateau->ascenseur()->setGeometry(d.pouce);
    if (d.coeffScroll)
        CoeffScroll = *d.coeffScroll;
}

void TfrmMain::placeMarquesCacheCurseur(const Layout &l)
{
    m_plateau->selection()->resize(l.tailleSelection());
    m_plateau->selectionBande()->resize(l.tailleSelection());
    m_plateau->cache()->setGeometry(l.rectCache());
    m_plateau->curseur()->setGeometry(rectCurseur(l));
    PositionneAscenseur(jeu().partieEnCours ? cibleDefilement(l) : m_plateau->panneau()->height());
}

void TfrmMain::chargeImagePlateau(int largeur)
{
    // The board picture is large: it is decoded once the board is shown, and
    // again only when the board grows past what was decoded. While the window
    // is being resized the picture in hand is stretched, and the sharper one
    // is decoded once the size has settled.
    if (m_plateau->panneau()->isHidden() || !m_images->contains(m_nomPlateau))
        return;
    if (m_plateauAffiche != m_nomPlateau || !m_plateau->image()->hasPicture()) {
        m_plateau->image()->setPicture(m_images->board(m_nomPlateau, largeur));
        m_plateauAffiche = m_nomPlateau;
    } else if (m_plateau->image()->picture().width() < largeur) {
        m_timerImagePlateau->start();
    }
}

void TfrmMain::DimensionneColonne()
{
    m_colonne->ajuste();
}

void TfrmMain::FormResize()
{
    DefinitMesures();
    m_accueil->page()->setGeometry(client->rect());
    if (pageAccueilVisible()) {
        AjusteAccueil();
        AjusteAideAccueil();
    }
    if (m_choixLangue->ouvert())
        AjusteChoixLangue();
    if (!m_plateau->panneau()->isHidden() && !m_plateau->defilement()->isHidden()
        && !m_colonne->panneau()->isHidden())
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

void TfrmMain::AffichePage(int page)
{
    m_accueil->page()->setVisible(page == 1);
    m_plateau->panneau()->setVisible(page == 3);
    m_plateau->defilement()->setVisible(page == 3);
    m_colonne->panneau()->setVisible(page == 3);
    if (page != 3) {
        m_plateau->bande()->hide();
        m_plateau->barre()->hide();
    }
    if (page == 1) {
        m_accueil->page()->setGeometry(client->rect());
        AjusteAccueil();
        AjusteAideAccueil();
    }
    if (page == 3)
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
    return QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(),
        cadre.right() - interieur.right(), cadre.bottom() - interieur.bottom());
}

QMargins TfrmMain::cadreClient() const
{
    return margesFenetre() + QMargins(0, client->mapTo(this, QPoint(0, 0)).y(), 0, 0);
}

void TfrmMain::TailleDePremierDemarrage()
{
    const FenetreInitiale f = fenetreInitiale(mesures, m_env.zoneTravail(), cadreClient());
    move(f.exterieur.topLeft());
    resize(f.exterieur.size().shrunkBy(margesFenetre()));
    m_plateau->bande()->hide();
    m_plateau->barre()->hide();
}

} // namespace cq
