/*
 * Builds the rows of a choice panel, lays them out and moves or shows their check marks, with one
 * table holding what differs between the three kinds. Rows exist only after construitRangees, and
 * get their geometry and final visibility from ajuste, so a rebuild has to be followed by a
 * layout. A press on a row only emits its number: the mark stays put until cocheRangee,
 * montreOption or another layout is called. Check marks are drawn by the painter given at
 * construction.
 */
#include "window/panneauchoix.h"

#include "ui/controls/control.h"
#include "ui/couleurs.h"

#include <utility>

namespace cq
{

namespace
{

    // A flag's or an option check mark's tag: its row's, past the holes'.
    constexpr int kDecalageTag = 10;

    // What tells the three choice panels apart.
    struct SorteChoix {
        Panneau sorte;
        PanneauFenetre::Noms noms;
        const char *ok;
        BoutonImage tagOk;
        const char *coche; // the single check mark, if the panel has one
        int tagCoche;
        int pionCoche; // the peg the check marks show
        QColor survol; // a label under the pointer
    };

    // The entries are static, so the reference returned stays valid; a kind absent from the table
    // gets the language entry.
    const SorteChoix &sorteChoix(Panneau sorte)
    {
        static const SorteChoix sortes[] = {
            { Panneau::Langue, { "PnlLanguage", "Image2", -1, "LblTitreLangage" }, "ImageBtnOK4",
                BoutonImage::OkLangue, "ImageCocheLangage", -1, 5, kBleuTitre },
            { Panneau::ChoixJeu, { "PnlChoixJeu", "Image1", 100, "LblTitreChoixJeu" }, "ImageBtnOK2",
                BoutonImage::OkChoixJeu, "ImageCocheChoixJeu", 100, 3, QColor(255, 255, 0) },
            { Panneau::OptionsJeu, { "PnlOptionsJeu", "ImageFond2", -1, "LblTitreOptionsJeu" }, "ImageBtnOK3",
                BoutonImage::OkOptions, nullptr, 0, 4, QColor(36, 242, 33) },
        };
        for (const SorteChoix &s : sortes)
            if (s.sorte == sorte)
                return s;
        return sortes[0];
    }

} // namespace

// The base class is built before m_sorte is set, so its names are looked up with the parameter.
PanneauChoix::PanneauChoix(QWidget *parent, const ImageCollection &images, Panneau sorte,
    const QString &prefixeLangue, PeintrePion peintre)
    : PanneauFenetre(parent, images, sorteChoix(sorte).noms)
    , m_sorte(sorte)
    , m_peintre(std::move(peintre))
{
    const SorteChoix &s = sorteChoix(m_sorte);
    ajouteBouton(QString::fromLatin1(s.ok), s.tagOk, prefixeLangue);
    // The options entry has no single mark: m_coche stays null there, and the methods below test
    // it for that reason.
    if (s.coche)
        m_coche = ajouteCoche(QString::fromLatin1(s.coche), s.tagCoche);
}

const PanneauChoix::Rangee *PanneauChoix::rangee(int r) const
{
    // Row numbers start at 1 and the vector at 0: with three rows, 3 reads index 2, while 0 and 4
    // give null.
    return r >= 1 && r <= nbRangees() ? &m_rangees[std::size_t(r - 1)] : nullptr;
}

ImageControl *PanneauChoix::trou(int r) const
{
    const Rangee *l = rangee(r);
    return l ? l->trou : nullptr;
}

ImageControl *PanneauChoix::cocheOption(int r) const
{
    const Rangee *l = rangee(r);
    // On the language panel the same field holds the flag, which must not be handed out as a check
    // mark.
    return l && m_sorte == Panneau::OptionsJeu ? l->image : nullptr;
}

Label *PanneauChoix::texte(int r) const
{
    const Rangee *l = rangee(r);
    return l ? l->texte : nullptr;
}

void PanneauChoix::brancheRangee(Control *control, int r)
{
    connect(control, &Control::mouseDown, this, [this, r] { emit rangeePressee(r); });
    control->show();
}

void PanneauChoix::construitRangees(const QStringList &textes)
{
    // The game choice has no row image; deleting its null pointer does nothing.
    for (auto it = m_rangees.crbegin(); it != m_rangees.crend(); ++it) {
        delete it->texte;
        delete it->image;
        delete it->trou;
    }
    m_rangees.clear();
    const auto image = [this](int tag, const QString &nom) {
        auto *c = new ImageControl(panneau(), QString(), tag);
        c->setProportional(true);
        chargeImage(images(), c, nom);
        return c;
    };
    // The hole and label of row 2 carry tag 2, its flag or option mark tag 12.
    for (int r = 1; r <= int(textes.size()); ++r) {
        Rangee l;
        l.trou = image(r, QStringLiteral("trou"));
        brancheRangee(l.trou, r);
        if (m_sorte == Panneau::Langue)
            l.image = image(r + kDecalageTag, QStringLiteral("drapeau%1").arg(r));
        else if (m_sorte == Panneau::OptionsJeu)
            l.image = image(r + kDecalageTag, QString());
        if (l.image) {
            brancheRangee(l.image, r);
            if (m_sorte == Panneau::OptionsJeu)
                m_peintre(l.image, sorteChoix(m_sorte).pionCoche);
        }
        l.texte = new Label(panneau(), QString(), r);
        // Sized by the panel's layout, which always follows.
        l.texte->setCaption(textes[r - 1]);
        // The label pointer is captured by value, since l is gone after this pass of the loop.
        connect(l.texte, &Control::mouseMoved, this, [this, t = l.texte] { TexteMouseMove(t); });
        connect(l.texte, &Control::left, this, [this, t = l.texte] { TexteMouseLeave(t); });
        brancheRangee(l.texte, r);
        m_rangees.push_back(l);
    }
    if (m_coche)
        m_peintre(m_coche, sorteChoix(m_sorte).pionCoche);
}

void PanneauChoix::ajuste(QSize client, int choix, const std::function<bool(int)> &optionActive)
{
    const MiseEnPageChoix m = AjusteChoix(m_sorte, client);
    placeCadre(m.panneau, m.policeTitre, m.titre, m.boutonOK);
    for (int r = 1; r <= nbRangees(); ++r) {
        const Rangee &l = m_rangees[std::size_t(r - 1)];
        const LigneChoix ligne = ligneChoix(m_sorte, client, r);
        l.texte->setFontHeight(m.policeTexte);
        l.texte->setGeometry(ligne.texte);
        l.trou->setGeometry(ligne.trou);
        l.trou->show();
        if (m_sorte == Panneau::Langue) {
            l.image->setGeometry(ligne.drapeau);
        } else if (l.image) {
            l.image->setGeometry(ligne.trou);
            // Without a callback every option mark is hidden, so a layout of the options panel has
            // to pass one to keep them shown.
            l.image->setVisible(optionActive && optionActive(r));
        }
    }
    if (m_coche) {
        const Control *t = trou(choix);
        // Only the height comes from the row; a choice outside the rows gives 0.
        m_coche->setGeometry(m.cote, t ? t->y() : 0, m.cote, m.cote);
        m_coche->raise();
    }
}

void PanneauChoix::cocheRangee(int r)
{
    const Control *t = trou(r);
    if (!m_coche || !t)
        return;
    // The x set by ajuste is kept. Unlike there, an unknown row leaves the mark where it is.
    m_coche->move(m_coche->x(), t->y());
    m_coche->raise();
}

void PanneauChoix::montreOption(int r, bool active)
{
    if (ImageControl *c = cocheOption(r))
        c->setVisible(active);
    fond()->lower();
}

void PanneauChoix::repeintCoches()
{
    const int pion = sorteChoix(m_sorte).pionCoche;
    for (const Rangee &l : m_rangees)
        if (m_sorte == Panneau::OptionsJeu)
            m_peintre(l.image, pion);
    if (m_coche)
        m_peintre(m_coche, pion);
}

void PanneauChoix::TexteMouseMove(Label *texte)
{
    texte->setTextColor(sorteChoix(m_sorte).survol);
}

void PanneauChoix::TexteMouseLeave(Label *texte)
{
    texte->setTextColor(Qt::white);
    texte->setUnderline(false);
}

} // namespace cq
