#include "window/vueplateau.h"

#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "window/panneaufenetre.h"

namespace cq
{

VuePlateau::VuePlateau(QWidget *parent, const ImageCollection &images)
    : QObject(parent)
{
    const QColor noir(0, 0, 0);
    m_defilement = new ScrollBox(parent, QStringLiteral("ScrollBoxPlateau"));
    m_defilement->setColor(noir);
    m_panneau = new Panel(nullptr, QStringLiteral("PnlPlateau"));
    m_defilement->setContent(m_panneau);
    m_defilement->hide();
    m_panneau->hide();

    m_image = new ImageControl(m_panneau, QStringLiteral("ImagePlateau"));
    connect(m_image, &Control::mouseDown, this,
        [this](Qt::MouseButton, QPoint globalPos) { emit imagePressee(globalPos); });
    connect(m_image, &Control::mouseMoved, this, &VuePlateau::imageGlissee);
    connect(m_image, &Control::mouseUp, this, &VuePlateau::glissementFini);

    m_selection = new ImageControl(m_panneau, QStringLiteral("ImagePionSelection"));
    m_selection->hide();
    connect(m_selection, &Control::clicked, this, &VuePlateau::selectionCliquee);
    m_cache = new ImageControl(m_panneau, QStringLiteral("ImageCache"));
    m_cache->hide();
    m_curseur = new ImageControl(m_panneau, QStringLiteral("ImageCurseur"));
    m_curseur->hide();
    chargeImage(images, m_curseur, QStringLiteral("curseur"));

    m_bande = new Panel(parent, QStringLiteral("PnlPionsJoueur"));
    m_bande->setColor(noir);
    m_bande->hide();
    m_selectionBande = new ImageControl(m_bande, QStringLiteral("ImagePionSelection2"));
    m_selectionBande->hide();
    connect(m_selectionBande, &Control::clicked, this, &VuePlateau::selectionCliquee);

    m_barre = new Panel(parent, QStringLiteral("PnlScrollBar"));
    m_barre->setColor(QColor(128, 128, 128));
    m_barre->hide();
    m_ascenseur = new Control(m_barre, QStringLiteral("ShapeScrollBar"));
    m_ascenseur->setColor(kGrisPanneau);
    m_ascenseur->setRadius(6);
    connect(m_ascenseur, &Control::mouseDown, this,
        [this](Qt::MouseButton, QPoint globalPos) { emit ascenseurPresse(globalPos); });
    connect(m_ascenseur, &Control::mouseMoved, this, &VuePlateau::ascenseurGlisse);
    connect(m_ascenseur, &Control::mouseUp, this, &VuePlateau::glissementFini);
}

} // namespace cq
