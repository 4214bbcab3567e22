// The pieces of the board: built once per category, freed on a change of it.
#include "assets/imagecollection.h"
#include "window/chargeimage.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::ChargeImage(Control *control, const QString &name)
{
    chargeImage(*m_images, control, name);
}

void TfrmMain::ConstruitPlateau()
{
    m_session.prendCategorieChoisie();
    m_plateau->prendCategorie();
    AjustePlateau();
    // Before the window first shows, its size is not settled yet: the view is
    // applied then, by the activation that follows.
    if (PlateauEntierX > 0 && !isMaximized() && m_dejaAffiche)
        ActionAffichPlateauCompletExecute();
}

void TfrmMain::DetruitPions()
{
    m_plateau->detruitPieces();
}

} // namespace cq
