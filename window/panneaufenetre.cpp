/*
 * Builds the grey panel that panel windows share, and the message panel on top of it. The
 * constructor leaves the panel hidden, with its background and title; buttons and check marks are
 * added afterwards, wired to the same two signals, presse and relache. Geometry and visibility are
 * separate steps, placeCadre and montre. EcranMessage joins them in affiche, which records the
 * kind of message before laying out, since the layout and the closing button both depend on it.
 */
#include "window/panneaufenetre.h"

#include "ui/controls/control.h"
#include "ui/couleurs.h"

namespace cq
{

PanneauFenetre::PanneauFenetre(QWidget *parent, const ImageCollection &images, const Noms &noms)
    : QObject(parent)
    , m_images(images)
{
    m_panneau = new Panel(parent, QString::fromLatin1(noms.panneau));
    m_panneau->setColor(kGrisPanneau);
    m_panneau->hide();
    // A press on the background sounds like any picture button's.
    m_fond = new ImageControl(m_panneau, QString::fromLatin1(noms.fond), noms.tagFond);
    chargeImage(m_images, m_fond, QStringLiteral("fond_panneau"));
    branche(m_fond);
    m_titre = new Panel(m_panneau, QString::fromLatin1(noms.titre));
    m_titre->setColor(kNoir);
    m_titre->setBold(true);
}

Control *PanneauFenetre::boutonFermeture() const
{
    return m_ok;
}

ImageControl *PanneauFenetre::ajouteBouton(const QString &nom, BoutonImage tag, const QString &prefixeLangue)
{
    ImageControl *bouton = creeBoutonImage(m_panneau, m_images, nom, tag, prefixeLangue);
    branche(bouton);
    // The first button added becomes the OK button, so the order of calls matters: EcranMessage
    // adds Valider, then Annuler, and m_ok stays on Valider.
    if (!m_ok)
        m_ok = bouton;
    return bouton;
}

ImageControl *PanneauFenetre::ajouteCoche(const QString &nom, int tag)
{
    auto *coche = new ImageControl(m_panneau, nom, tag);
    coche->setProportional(true);
    branche(coche);
    return coche;
}

void PanneauFenetre::branche(ImageControl *image)
{
    // The lambda captures the control, so the receiver learns from the signal's argument which
    // picture was pressed.
    connect(image, &Control::mouseDown, this, [this, image] { emit presse(image); });
    connect(image, &Control::mouseUp, this, [this, image] { emit relache(image); });
}

void PanneauFenetre::montre()
{
    m_ouvert = true;
    m_panneau->show();
    m_panneau->raise();
}

void PanneauFenetre::cache()
{
    m_ouvert = false;
    m_panneau->hide();
}

void PanneauFenetre::placeCadre(
    const QRect &panneau, int policeTitre, const QRect &titre, const QRect &boutonOK)
{
    m_panneau->setGeometry(panneau);
    // At 0, 0 because the background is a child of the panel: a 300 × 200 panel placed at 100, 50
    // gives it 0, 0, 300, 200.
    m_fond->setGeometry(0, 0, panneau.width(), panneau.height());
    m_titre->setFontHeight(policeTitre);
    m_titre->setGeometry(titre);
    if (m_ok)
        m_ok->setGeometry(boutonOK);
}

EcranMessage::EcranMessage(QWidget *parent, const ImageCollection &images, const QString &prefixeLangue)
    : PanneauFenetre(parent, images, { "PnlMessage", "Image3", -1, "LblTitreMessage" })
{
    m_texte = new Panel(panneau(), QStringLiteral("MemoMessage"));
    m_texte->setEnabled(false);
    ajouteBouton(QStringLiteral("ImageBtnValider"), BoutonImage::Valider, prefixeLangue);
    m_annuler = ajouteBouton(QStringLiteral("ImageBtnAnnuler"), BoutonImage::Annuler, prefixeLangue);
}

Control *EcranMessage::boutonFermeture() const
{
    // The cancel button exists for every kind of message and is merely hidden when there is
    // nothing to cancel, so the kind decides here, not the pointer.
    return messageAvecAnnuler(m_situation) ? m_annuler : boutonValider();
}

void EcranMessage::affiche(TypeMessage situation, const QString &titre, const QString &texte, QSize client)
{
    m_situation = situation;
    // Qualified because the parameter titre hides the accessor of the same name.
    PanneauFenetre::titre()->setCaption(titre);
    m_texte->setCaption(texte);
    m_annuler->setVisible(messageAvecAnnuler(situation));
    positionne(client);
    montre();
}

void EcranMessage::positionne(QSize client)
{
    // By the kind, not by what shows: a blink may be hiding the cancel button.
    const MiseEnPageMessage m = PositionneMessage(m_situation, client, messageAvecAnnuler(m_situation));
    placeCadre(m.panneau, m.policeTitre, m.titre, m.valider);
    m_texte->setFontHeight(m.policeMemo);
    m_texte->setGeometry(m.memo);
    m_annuler->setGeometry(m.annuler);
}

} // namespace cq
