/*
 * Builds the about panel's four labels on the frame that PanneauFenetre provides, and turns a
 * click on a link into a signal carrying its LienAPropos. The parallel arrays kLignes and m_lignes
 * tie each value to its label. Text and size come separately: traduit sets the captions and ajuste
 * fits and places the labels, so ajuste has to follow a change of language.
 */
#include "window/ecranapropos.h"

#include "ui/controls/control.h"

namespace cq
{

EcranAPropos::EcranAPropos(QWidget *parent, const ImageCollection &images, const QString &prefixeLangue)
    : PanneauFenetre(parent, images, { "PnlAProposDe", "ImageFond3", -1, "LblTitreAProposDe" })
{
    const char *const noms[]
        = { "LblAproposVersion", "LblAproposContact", "LblAproposSiteWeb", "LblAproposTelecharger" };
    for (std::size_t i = 0; i < kLignes.size(); ++i) {
        const LienAPropos lien = kLignes[i];
        // The tag holds the slot, 5 for Contact, which ajuste hands to rectTexteAPropos.
        auto *l = new Label(panneau(), QString::fromLatin1(noms[i]), int(lien));
        m_lignes[i] = l;
        if (lien == LienAPropos::Version) {
            // The version line stops here, so it has no hover effect and never emits lienClique.
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            continue;
        }
        // Links are underlined until the pointer has passed over them.
        l->setUnderline(true);
        connect(l, &Control::mouseMoved, this, [this, l] { TexteMouseMove(l); });
        connect(l, &Control::left, this, [this, l] { TexteMouseLeave(l); });
        connect(l, &Control::clicked, this, [this, lien] { emit lienClique(lien); });
    }
    ajouteBouton(QStringLiteral("ImageBtnOK5"), BoutonImage::OkAPropos, prefixeLangue);
}

Label *EcranAPropos::ligne(LienAPropos lien) const
{
    for (std::size_t i = 0; i < kLignes.size(); ++i)
        if (kLignes[i] == lien)
            return m_lignes[i];
    // Reached only for a value outside the four; traduit relies on that and uses the result
    // unchecked.
    return nullptr;
}

void EcranAPropos::traduit(const Textes &textes)
{
    titre()->setCaption(textes.titre);
    ligne(LienAPropos::Version)->setCaption(textes.version);
    ligne(LienAPropos::Contact)->setCaption(textes.contact);
    ligne(LienAPropos::SiteWeb)->setCaption(textes.siteWeb);
    ligne(LienAPropos::Telecharger)->setCaption(textes.telecharger);
    // Each line takes its text's size when the panel is laid out (ajuste).
}

void EcranAPropos::ajuste(QSize client)
{
    const MiseEnPageAPropos a = AjusteAPropos(client);
    placeCadre(a.panneau, a.policeTitre, a.titre, a.boutonOK);
    for (Label *l : m_lignes) {
        // The order matters: the font height decides the size fitted to the text, and that size
        // goes into the rectangle.
        l->setFontHeight(a.policeTexte);
        l->ajusteAuTexte();
        l->setGeometry(rectTexteAPropos(client, l->tag(), l->size()));
    }
}

void EcranAPropos::TexteMouseMove(Label *lien)
{
    lien->setTextColor(QColor(255, 255, 0));
    lien->setUnderline(true);
}

void EcranAPropos::TexteMouseLeave(Label *lien)
{
    // No style either: a link loses its underline once passed over.
    lien->setTextColor(Qt::white);
    lien->setUnderline(false);
}

} // namespace cq
