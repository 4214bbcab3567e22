// The pieces of the board: built once per category, freed on a change of it.
#include "assets/imagecollection.h"
#include "board/layout.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::ChargeImage(Control *control, const QString &name)
{
    chargeImage(*m_images, control, name);
}

void TfrmMain::AffichePion(Control *control, int code)
{
    if (!control)
        return;
    if (code == 0) {
        if (auto *image = qobject_cast<ImageControl *>(control))
            image->clearPicture();
    } else {
        chargePion(control, code);
    }
    control->setHint(QString::number(code));
}

void TfrmMain::ConstruitPlateau()
{
    m_plateau->selection()->hide();
    m_plateau->selectionBande()->hide();
    m_session.prendCategorieChoisie();
    m_nomPlateau = QStringLiteral("colorquesthd%1").arg(jeu().nbPions);
    ChargeImage(m_plateau->cache(), QStringLiteral("cache%1").arg(jeu().nbPions));
    DefinitMesures();
    CreePionsJoueur();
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

void TfrmMain::CreePionsJoueur()
{
    // The palette pegs and the board's pieces are made together, by the view.
    const Layout l(mesures, echelle(mesures, m_plateau->image()->size()));
    m_plateau->creePieces(l, jeu().nbCouleurs, jeu().nbRangees, jeu().nbPions,
        [this](ImageControl *piece, int code) { AffichePion(piece, code); });
}

} // namespace cq
