// The whole board in view: the window sized to show it without scrolling.
#include "board/layout.h"
#include "environment/environment.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::ActionAffichPlateauCompletExecute()
{
    const Occupation occupation(*this);
    // A resize that comes in the middle lays nothing out: the board is laid
    // out once the window has its size.
    m_plateauEntierEnCours = true;
    m_plateau->defilement()->hide();
    if (isMaximized() || isFullScreen())
        showNormal();
    const VuePlateauEntier v
        = vuePlateauEntier(m_plateau->mesures(), client->height(), m_env.zoneTravail(), cadreClient());
    move(v.exterieur.topLeft());
    resize(v.exterieur.size().shrunkBy(margesFenetre()));
    m_env.traiteEvenements();
    m_plateauEntierEnCours = false;
    AjustePlateau();
    PlateauEntierX = frameGeometry().width();
    PlateauEntierY = frameGeometry().height();
    m_plateau->defilement()->setVisible(m_page == Page::Plateau);
    m_plateau->barre()->hide();
}

} // namespace cq
