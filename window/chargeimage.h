#pragma once

#include "ui/boutons.h"

#include <QString>

class QWidget;

namespace cq
{

class Control;
class ImageCollection;
class ImageControl;

// Puts a named picture of the collection on a picture control; nothing when
// the control shows no pictures or the collection has no such picture.
void chargeImage(const ImageCollection &images, Control *control, const QString &nom);
// A picture button, its picture kept in proportion, in the language of the prefix.
ImageControl *creeBoutonImage(QWidget *parent, const ImageCollection &images, const QString &nom,
    BoutonImage tag, const QString &prefixeLangue);

} // namespace cq
