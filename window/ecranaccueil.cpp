/*
 * Builds the home page once, with the buttons and the rules on the same page, and swaps the two by
 * hiding and showing them. The constructor gives the four buttons no picture: traduit does, from
 * their tags, and again for each new language. Both layouts share the title's height: ajusteAide
 * changes it, and ajuste places the buttons from what it finds.
 */
#include "window/ecranaccueil.h"

#include "board/layout.h"
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "ui/panellayout.h"
#include "window/chargeimage.h"

namespace cq
{

namespace
{
    const QString kImageTitre = QStringLiteral("accueiltitre");
} // namespace

EcranAccueil::EcranAccueil(QWidget *parent, const ImageCollection &images)
    : QObject(parent)
    , m_images(images)
{
    m_page = new Panel(parent, QStringLiteral("PnlAccueil"));
    m_page->setColor(kGrisPanneau);
    m_titre = new ImageControl(m_page, QStringLiteral("ImageAccueilTitre"));
    m_titre->setProportional(true);
    // ajuste counts on this height of 100 until ajusteAide first resizes the title.
    m_titre->setGeometry(0, 0, 400, 100);
    chargeImage(m_images, m_titre, kImageTitre);
    const char *const noms[]
        = { "ImageAccueilAide", "ImageAccueilOptions", "ImageAccueilJouer", "ImageAccueilQuitter" };
    // Tags run on from Aide in the order of noms, so the third name, index 2, takes Aide + 2;
    // bouton() undoes the same sum to find a button.
    for (std::size_t i = 0; i < m_boutons.size(); ++i) {
        m_boutons[i]
            = new ImageControl(m_page, QString::fromLatin1(noms[i]), int(BoutonImage::Aide) + int(i));
        branche(m_boutons[i]);
    }
    m_aide = new Memo(m_page, QStringLiteral("MemoAide1"));
    m_aide->hide();
    m_bandeOK = new Panel(m_page, QStringLiteral("PnlBoutonOK"));
    m_bandeOK->setColor(m_page->color());
    m_bandeOK->hide();
    m_ok = creeBoutonImage(m_bandeOK, m_images, QStringLiteral("ImageBtnOK"), BoutonImage::OkAide, QString());
    branche(m_ok);
}

QStringList EcranAccueil::imagesAccueil(const QString &prefixeLangue)
{
    QStringList noms { kImageTitre };
    for (int tag = int(BoutonImage::Aide); tag <= int(BoutonImage::Quitter); ++tag)
        noms << imageBoutonImage(tag, prefixeLangue, false);
    return noms;
}

ImageControl *EcranAccueil::bouton(BoutonImage bouton) const
{
    // An identifier before Aide gives a negative index, one past the fourth button gives 4 or
    // more; both yield null.
    const int i = int(bouton) - int(BoutonImage::Aide);
    return i >= 0 && i < int(m_boutons.size()) ? m_boutons[std::size_t(i)] : nullptr;
}

void EcranAccueil::branche(ImageControl *image)
{
    connect(image, &Control::mouseDown, this, [this, image] { emit presse(image); });
    connect(image, &Control::mouseUp, this, [this, image] { emit relache(image); });
}

void EcranAccueil::traduit(const QString &prefixeLangue)
{
    for (ImageControl *b : m_boutons)
        chargeImage(m_images, b, imageBoutonImage(b->tag(), prefixeLangue, false));
}

void EcranAccueil::ajuste(QSize client)
{
    // Below the title as the help's layout last left it.
    const auto rects = AjusteAccueil(client, m_page->size(), m_titre->height());
    for (std::size_t i = 0; i < m_boutons.size(); ++i)
        m_boutons[i]->setGeometry(rects[i]);
}

void EcranAccueil::ajusteAide(QSize client)
{
    const MiseEnPageAide a = AjusteAideAccueil(client, hauteurBandeAide(client));
    const PageAide p = pageAide(client, m_titre->height());
    m_titre->setGeometry(p.titre);
    // Font and geometry come first because the scroll bar is decided from them: 20 lines that fit
    // against 25 of text show it, 20 against 20 do not.
    m_aide->setPointSize(a.taillePolice);
    m_aide->setGeometry(p.memo);
    // The rules are measured only while they show: laid out hidden, the memo
    // would have the font system look up the game's typeface before the home
    // page's first frame.
    if (m_aideAffichee)
        m_aide->setBarreVerticale(
            NbLignesVisibles(m_aide->hauteurClient(), m_aide->hauteurLigne()) < m_aide->nombreLignes());
    m_bandeOK->setGeometry(p.bande);
    m_ok->setGeometry(a.boutonOK);
}

void EcranAccueil::afficheAide(const QString &regles, QSize client)
{
    for (ImageControl *b : m_boutons)
        b->hide();
    if (!regles.isEmpty())
        m_aide->setText(regles);
    // Set before ajusteAide, which measures the rules only under this flag; otherwise the scroll
    // bar would keep its earlier state.
    m_aideAffichee = true;
    ajusteAide(client);
    m_bandeOK->show();
    m_aide->show();
}

void EcranAccueil::fermeAide()
{
    // No layout runs here: the buttons return with their last rectangles and the title keeps the
    // help's geometry.
    m_aideAffichee = false;
    m_bandeOK->hide();
    m_aide->hide();
    for (ImageControl *b : m_boutons)
        b->show();
}

} // namespace cq
