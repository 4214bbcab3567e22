/*
 * Builds and runs a black column of text panels and picture buttons. The texts exist from
 * construction, while the buttons come only with creeBoutons, which sizes them from the panel as
 * it then is; until then their slots are null and the other methods allow for it. A button's mouse
 * signals are re-emitted with its BoutonColonne value, so listeners never handle the control
 * itself. Help texts are stored by traduit and looked up by button and game state.
 */
#include "window/colonnecontroles.h"

#include "board/layout.h"
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "ui/textes.h"
#include "window/chargeimage.h"

namespace cq
{

namespace
{
    const QColor kRose(229, 34, 191);

    // The help of a button in m_aides: the stop button's comes after play's.
    std::size_t indiceAide(BoutonColonne bouton, bool partieEnCours)
    {
        // Quit, and any value outside the enumeration, ends at 5, so the result stays within the
        // six entries of m_aides.
        switch (bouton) {
        case BoutonColonne::Valider:
            return 0;
        case BoutonColonne::Jouer:
            return partieEnCours ? 2 : 1;
        case BoutonColonne::Options:
            return 3;
        case BoutonColonne::Taille:
            return 4;
        case BoutonColonne::Quitter:
            break;
        }
        return 5;
    }
} // namespace

ColonneControles::ColonneControles(QWidget *parent, const ImageCollection &images)
    : QObject(parent)
    , m_images(images)
{
    m_panneau = new Panel(parent, QStringLiteral("PnlControles"));
    m_panneau->setColor(kNoir);
    m_panneau->hide();
    // Each row holds a reference to a member pointer, so the loop below fills m_essai, m_tour and
    // the others directly.
    const struct {
        Panel *&panel;
        const char *name;
        const char *caption;
        QColor couleur;
        bool bold;
    } textes[] = { { m_essai, "PnlEssai", "Essai", kBleuTitre, false },
        { m_tour, "PnlTour", "0", kRose, true }, { m_temps, "PnlTemps", "Temps", kBleuTitre, false },
        { m_compteur, "PnlCompteur", "00:00:00", kRose, false },
        { m_aide, "PnlAide", "", QColor(128, 128, 128), false } };
    // Text panels take negative tags, -1 for m_essai down to -5 for m_aide, apart from the
    // buttons' tags, which start at 1.
    int tag = -1;
    for (const auto &t : textes) {
        t.panel = new Panel(m_panneau, QString::fromLatin1(t.name), tag--);
        t.panel->setColor(kNoir);
        t.panel->setCaption(QString::fromLatin1(t.caption));
        t.panel->setTextColor(t.couleur);
        t.panel->setBold(t.bold);
    }
}

ImageControl *ColonneControles::bouton(BoutonColonne bouton) const
{
    // Button values start at 1 and slots at 0: value 1 reads slot 0, and a value of 0 or beyond
    // the last button gives null.
    const int i = int(bouton) - 1;
    return i >= 0 && i < kNbBoutonsColonne ? m_boutons[std::size_t(i)] : nullptr;
}

void ColonneControles::creeBoutons()
{
    const auto places = rectsBoutonsCrees(m_panneau->size());
    for (int i = 1; i <= kNbBoutonsColonne; ++i) {
        const auto quel = BoutonColonne(i);
        auto *b = new ImageControl(m_panneau, QStringLiteral("Btn%1").arg(i), i);
        // The slot is filled before montreBouton is called, because that method finds the control
        // through it.
        m_boutons[std::size_t(i - 1)] = b;
        b->setGeometry(places[std::size_t(i - 1)]);
        montreBouton(quel, false, false);
        connect(b, &Control::mouseDown, this, [this, quel] { emit presse(quel); });
        connect(b, &Control::mouseUp, this, [this, quel] { emit relache(quel); });
        connect(b, &Control::entered, this, [this, quel] { emit survole(quel); });
        connect(b, &Control::left, this, [this, quel] { emit quitte(quel); });
        b->show();
    }
}

void ColonneControles::montreBouton(BoutonColonne quel, bool partieEnCours, bool enfonce)
{
    if (ImageControl *b = bouton(quel))
        chargeImage(m_images, b, imageBoutonColonne(quel, partieEnCours, enfonce));
}

void ColonneControles::traduit(const TextesControles &t)
{
    m_essai->setCaption(QString::fromUtf8(t.essai));
    m_temps->setCaption(QString::fromUtf8(t.temps));
    // The order must match indiceAide: play's help at 1, the stop help at 2, the options at 3.
    const char *const aides[]
        = { t.aideValider, t.aideJouer, t.aideArreter, t.aideOptions, t.aideChoixJeu, t.aideQuitter };
    for (std::size_t i = 0; i < m_aides.size(); ++i)
        m_aides[i] = QString::fromUtf8(aides[i]);
}

QString ColonneControles::texteAide(BoutonColonne bouton, bool partieEnCours) const
{
    return m_aides[indiceAide(bouton, partieEnCours)];
}

void ColonneControles::ajuste()
{
    const Colonne c = calculeColonne(m_panneau->size(), m_panneau->width());
    // Same order as the entries of c.texte and c.policeTexte; the fifth font height belongs to the
    // help line, whose rectangle comes separately.
    Panel *const textes[] = { m_essai, m_tour, m_temps, m_compteur };
    for (std::size_t i = 0; i < 4; ++i) {
        textes[i]->setFontHeight(c.policeTexte[i]);
        textes[i]->setGeometry(c.texte[i]);
    }
    m_aide->setFontHeight(c.policeTexte[4]);
    m_aide->setGeometry(c.aide);
    for (std::size_t i = 0; i < m_boutons.size(); ++i)
        if (m_boutons[i])
            m_boutons[i]->setGeometry(c.boutons[i]);
}

} // namespace cq
