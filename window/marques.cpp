// The marks that tell the pegs apart without their colour, laid over every
// colour peg while the player wants them.
#include "assets/imagecollection.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

#include <QAction>

namespace cq
{

void TfrmMain::chargePion(Control *control, int code)
{
    const QString nom = NomImagePion(code, jeu().PionsLuxe);
    const QString marque = marquesPions ? NomImageMarque(code) : QString();
    auto *image = qobject_cast<ImageControl *>(control);
    if (marque.isEmpty() || !image || !m_images->contains(nom) || !m_images->contains(marque)) {
        if (!nom.isEmpty())
            ChargeImage(control, nom);
        return;
    }
    // One picture a colour and set, shared by every peg showing it.
    const ImageCollection *images = m_images.get();
    image->setPicture(
        nom + QLatin1Char('+') + marque, [images, nom, marque] { return images->pegWithMark(nom, marque); });
}

void TfrmMain::ActionMarquesExecute()
{
    // From the game's own state: a toggle the window ignored mid-step left the
    // item's check behind, and the menu puts it right when it opens.
    marquesPions = !marquesPions;
    m_menu->montreMarques(marquesPions);
    RafraichitPions();
}

} // namespace cq
