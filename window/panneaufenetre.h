#pragma once

#include "ui/boutons.h"
#include "ui/panellayout.h"
#include "window/chargeimage.h"

#include <QObject>
#include <QRect>
#include <QString>

namespace cq
{

class Control;
class ImageCollection;
class ImageControl;
class Panel;

// A panel window over the page: a grey panel, its background picture, its
// bold title and the picture button that closes it. It owns these controls
// and reports every press and release on its pictures; the window decides
// what they do.
class PanneauFenetre : public QObject
{
    Q_OBJECT
public:
    // The names of the panel, its background and its title, and the
    // background's tag.
    struct Noms {
        const char *panneau;
        const char *fond;
        int tagFond;
        const char *titre;
    };
    PanneauFenetre(QWidget *parent, const ImageCollection &images, const Noms &noms);

    Panel *panneau() const { return m_panneau; }
    ImageControl *fond() const { return m_fond; }
    Panel *titre() const { return m_titre; }
    // The button that closes the panel, once added.
    ImageControl *boutonOK() const { return m_ok; }
    // The button that blinks with the title when the player clicks beside
    // the panel: the one that takes the panel away.
    virtual Control *boutonFermeture() const;

    // A picture button of the panel, with its picture in the language of
    // the prefix; the first one is the panel's OK button.
    ImageControl *ajouteBouton(const QString &nom, BoutonImage tag, const QString &prefixeLangue);
    // A check mark: answers a press as a picture button does.
    ImageControl *ajouteCoche(const QString &nom, int tag);

    bool ouvert() const { return m_ouvert; }
    // Above every other panel.
    void montre();
    void cache();
    // The panel where its layout puts it, its background over it whole, the
    // title and the OK button.
    void placeCadre(const QRect &panneau, int policeTitre, const QRect &titre, const QRect &boutonOK);

signals:
    void presse(Control *image);
    void relache(Control *image);

protected:
    const ImageCollection &images() const { return m_images; }
    void branche(ImageControl *image);

private:
    const ImageCollection &m_images;
    Panel *m_panneau = nullptr;
    bool m_ouvert = false;
    ImageControl *m_fond = nullptr;
    Panel *m_titre = nullptr;
    ImageControl *m_ok = nullptr;
};

// The message panel: the confirmations of a running game and the end of a
// game, with its text, its confirm button and, for a question, its cancel
// button. It keeps the kind of message it shows.
class EcranMessage : public PanneauFenetre
{
    Q_OBJECT
public:
    EcranMessage(QWidget *parent, const ImageCollection &images, const QString &prefixeLangue);

    Panel *texte() const { return m_texte; }
    ImageControl *boutonValider() const { return boutonOK(); }
    ImageControl *boutonAnnuler() const { return m_annuler; }
    Control *boutonFermeture() const override;
    // The message shown, or the last one shown once closed.
    TypeMessage situation() const { return m_situation; }

    // Shows the message of this kind over a client area of this size.
    void affiche(TypeMessage situation, const QString &titre, const QString &texte, QSize client);
    // Lays the message out for its kind.
    void positionne(QSize client);

private:
    Panel *m_texte = nullptr;
    ImageControl *m_annuler = nullptr;
    TypeMessage m_situation = TypeMessage::Aucun;
};

} // namespace cq
