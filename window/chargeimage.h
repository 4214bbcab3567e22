#pragma once

#include "ui/boutons.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace cq
{

class Control;
class ImageCollection;
class ImageControl;

// Puts a named picture of the collection on a picture control; nothing when
// the control shows no pictures or the collection has no such picture.
void chargeImage(const ImageCollection &images, Control *control, const QString &nom);
// The names of the pictures that the picture controls under this widget
// will show once the window shows, still to be decoded.
QStringList imagesAttendues(const QWidget *racine);
// A picture button, its picture kept in proportion, in the language of the prefix.
ImageControl *creeBoutonImage(QWidget *parent, const ImageCollection &images, const QString &nom,
    BoutonImage tag, const QString &prefixeLangue);

} // namespace cq
