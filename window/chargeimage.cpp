/*
 * Picture controls get a picture's name and a function that fetches it from the collection; the
 * names still pending under a widget can be listed, each once.
 */
#include "window/chargeimage.h"

#include "assets/imagecollection.h"
#include "ui/controls/control.h"

namespace cq
{

void chargeImage(const ImageCollection &images, Control *control, const QString &nom)
{
    auto *image = qobject_cast<ImageControl *>(control);
    if (!image || !images.contains(nom))
        return;
    // The loader keeps the collection's address and a copy of the name, so the collection must
    // outlive its use.
    const ImageCollection *collection = &images;
    image->setPicture(nom, [collection, nom] { return collection->image(nom); });
}

QStringList imagesAttendues(const QWidget *racine)
{
    QStringList noms;
    // isVisibleTo ignores that the window itself is hidden, so this works before it shows.
    for (const ImageControl *image : racine->findChildren<ImageControl *>())
        if (image->picturePending() && image->isVisibleTo(racine->window())
            && !noms.contains(image->pictureKey()))
            noms << image->pictureKey();
    return noms;
}

ImageControl *creeBoutonImage(QWidget *parent, const ImageCollection &images, const QString &nom,
    BoutonImage tag, const QString &prefixeLangue)
{
    auto *bouton = new ImageControl(parent, nom, int(tag));
    bouton->setProportional(true);
    chargeImage(images, bouton, imageBoutonImage(bouton->tag(), prefixeLangue, false));
    return bouton;
}

} // namespace cq
