/*
 * Turns the size of the client area into rectangles, margins and font sizes for the centred
 * panels, the message panel and the home page help. No state is kept between calls: rectPanneau
 * settles a panel's outer size, and the functions for its contents derive their measures from the
 * resulting width, so the contents shrink with it. AjusteChoix and ligneChoix each work the panel
 * out again, as do AjusteAPropos and rectTexteAPropos, so both calls of a pair need the same
 * client size to agree. Contents are placed relative to their panel, and only the panel itself
 * relative to the client area.
 */
#include "ui/panellayout.h"

#include "board/rounding.h"

#include <algorithm>

namespace cq
{

namespace
{

    constexpr int kLargeurMaxPanneau = 500;
    // Height over width of the OK buttons' 227 x 177 picture.
    constexpr double kRapportBoutonOK = 0.78;
    constexpr int kPoliceAide = 16;

    struct Proportions {
        double fraction;
        double rapport;
    };

    // The options and about panels leave the switch by break and share the last return, so
    // changing that pair of numbers resizes both.
    Proportions proportions(Panneau panneau)
    {
        switch (panneau) {
        case Panneau::Langue:
            return { 2.0 / 3.0, 1.3 };
        case Panneau::ChoixJeu:
            return { 3.0 / 4.0, 1.5 };
        case Panneau::OptionsJeu:
        case Panneau::APropos:
            break;
        }
        return { 3.0 / 4.0, 1.1 };
    }

    // Dividing by 2.0 keeps the half pixel of an odd remainder for arrondi to settle; an integer
    // division would drop it first.
    QRect centre(QSize client, int largeur, int hauteur)
    {
        return { arrondi((client.width() - largeur) / 2.0), arrondi((client.height() - hauteur) / 2.0),
            largeur, hauteur };
    }

    // The OK button of every panel window, centred near the panel's bottom.
    QRect boutonOK(QSize panneau)
    {
        const int largeur = arrondi(panneau.width() / 4.0);
        // Taken from the panel's width, like the button's width, so the picture keeps its shape
        // whatever the panel's height. A 400 x 440 panel gives a 100 x 78 button at (150, 344).
        const int hauteur = arrondi(panneau.width() * kRapportBoutonOK / 4);
        return { arrondi((panneau.width() - largeur) / 2.0),
            arrondi(panneau.height() - hauteur - panneau.height() / 25.0), largeur, hauteur };
    }

    // The width gives up more than two left margins, so the right gap is a little larger: at 500
    // wide the title starts at 8, is 480 wide and leaves 12.
    QRect titrePanneau(int largeurPanneau, int hauteur)
    {
        const int marge = arrondi(largeurPanneau / 60.0);
        return { marge, marge, largeurPanneau - arrondi(largeurPanneau / 25.0), hauteur };
    }

    bool messageLarge(TypeMessage situation)
    {
        return situation == TypeMessage::Abandon || situation == TypeMessage::Perdu;
    }

} // namespace

QRect rectPanneau(QSize client, double fraction, double rapport)
{
    int largeur = std::min(arrondi(client.width() * fraction), kLargeurMaxPanneau);
    int hauteur = arrondi(largeur * rapport);
    // Compared exactly: three quarters of an odd height is a half.
    if (hauteur > 3.0 * client.height() / 4) {
        // The height is fixed first and the width follows from it, which keeps the ratio. For the
        // language panel in 800 x 600, 500 x 650 passes the limit of 450 and becomes 346 x 450 at
        // (227, 75).
        hauteur = arrondi(3.0 * client.height() / 4);
        largeur = arrondi(hauteur / rapport);
    }
    return centre(client, largeur, hauteur);
}

QRect rectPanneau(Panneau panneau, QSize client)
{
    const Proportions p = proportions(panneau);
    return rectPanneau(client, p.fraction, p.rapport);
}

bool messageAvecAnnuler(TypeMessage situation)
{
    return situation == TypeMessage::ChangementJeu || situation == TypeMessage::Abandon
        || situation == TypeMessage::MeilleuresParties || situation == TypeMessage::Ordinateur;
}

// Follows the same cap and shrink rule as rectPanneau, but with a ratio of width over height: 2
// for the wide kinds, 1.7 for the others. A wide message in 640 x 480 is 480 x 240, with a title
// 60 high and square buttons of side 96.
MiseEnPageMessage PositionneMessage(TypeMessage situation, QSize client, bool annulerVisible)
{
    const bool large = messageLarge(situation);
    int w = std::min(arrondi(client.width() * 3.0 / 4), kLargeurMaxPanneau);
    int h = large ? arrondi(w / 2.0) : arrondi(w / 1.7);
    if (h > client.height() * 3.0 / 4) {
        h = arrondi(client.height() * 3.0 / 4);
        w = large ? 2 * h : arrondi(h * 1.7);
    }
    MiseEnPageMessage m;
    m.panneau = centre(client, w, h);
    m.policeTitre = arrondi(w / 16.0);
    const int hauteurTitre = arrondi(w / 8.0);
    m.titre = QRect(arrondi(w / 60.0), arrondi(w / 60.0), w - arrondi(w / 30.0), hauteurTitre);
    m.policeMemo = m.policeTitre;
    const int hauteurMemo = arrondi(h - hauteurTitre - arrondi(w / 5.0) - 2.0 * h / 30);
    m.memo = QRect(arrondi(w / 30.0), hauteurTitre + arrondi(w / 20.0), w - arrondi(w / 20.0), hauteurMemo);
    const int b = arrondi(w / 5.0);
    const int haut = arrondi(h - b - h / 30.0);
    // With both buttons the three gaps are equal, confirm on the left.
    const int gauche = annulerVisible ? arrondi((w - 2 * b) / 3.0) : arrondi((w - b) / 2.0);
    m.valider = QRect(gauche, haut, b, b);
    // Filled in even when annulerVisible is false, which only moves the confirm button; showing or
    // hiding cancel is not decided here.
    m.annuler = QRect(arrondi(2.0 * (w - 2 * b) / 3) + b, haut, b, b);
    return m;
}

MiseEnPageAide AjusteAideAccueil(QSize client, int hauteurBandeOK)
{
    // The smaller side drives every measure except the button's centring, so a very wide or very
    // tall window does not inflate the margins. In 800 x 600, b is 30 and the button 150 x 117.
    const int x = std::min(client.width(), client.height());
    const int b = arrondi(x / 20.0);
    MiseEnPageAide a;
    a.taillePolice = kPoliceAide;
    a.margesTitre = QMargins(b, b, b, arrondi(x / 15.0));
    a.margesMemo = QMargins(b, arrondi(x / 30.0), b, b);
    const int largeur = arrondi(x / 4.0);
    const int hauteur = arrondi(x * kRapportBoutonOK / 4);
    a.boutonOK = QRect(arrondi((client.width() - largeur) / 2.0), arrondi((hauteurBandeOK - hauteur) / 2.0),
        largeur, hauteur);
    return a;
}

int hauteurBandeAide(QSize client)
{
    const int x = std::min(client.width(), client.height());
    // The first term must stay the same formula as the button height in AjusteAideAccueil. For a
    // smaller side of 600 the strip is 117 + 30 = 147, which leaves 15 above and below the button.
    return arrondi(x * kRapportBoutonOK / 4) + arrondi(x / 20.0);
}

PageAide pageAide(QSize client, int hauteurTitre)
{
    // The strip height only affects boutonOK, which is not used here, so 0 will do; only the
    // margins are read.
    const MiseEnPageAide a = AjusteAideAccueil(client, 0);
    const QMargins &t = a.margesTitre;
    const QMargins &m = a.margesMemo;
    PageAide p;
    p.titre = QRect(t.left(), t.top(), std::max(1, client.width() - t.left() - t.right()), hauteurTitre);
    const int bande = hauteurBandeAide(client);
    p.bande = QRect(0, client.height() - bande, client.width(), bande);
    // QRect::bottom() is top + height - 1, hence the + 1. In 800 x 600 with a title 100 high, the
    // memo starts at 129 + 1 + 40 + 20 = 190.
    const int haut = p.titre.bottom() + 1 + t.bottom() + m.top();
    // The floor of 1 keeps the rectangle from turning empty or negative when the window is too
    // small for the margins and the strip.
    p.memo = QRect(m.left(), haut, std::max(1, client.width() - m.left() - m.right()),
        std::max(1, p.bande.top() - m.bottom() - haut));
    return p;
}

int NbLignesVisibles(int hauteurClient, int hauteurLigne)
{
    // A font without height shows no line rather than dividing by zero.
    if (hauteurLigne <= 0)
        return 0;
    return hauteurClient / hauteurLigne;
}

MiseEnPageChoix AjusteChoix(Panneau panneau, QSize client)
{
    MiseEnPageChoix c;
    c.panneau = rectPanneau(panneau, client);
    const int w = c.panneau.width();
    // Must match s in ligneChoix, which sizes the row pictures from the same eighth of the width.
    c.cote = arrondi(w / 8.0);
    const bool langue = panneau == Panneau::Langue;
    c.policeTitre = arrondi(w / (langue ? 16.0 : 15.0));
    c.titre = titrePanneau(w, c.cote);
    c.policeTexte = arrondi(w / (langue ? 20.0 : 16.0));
    c.boutonOK = boutonOK(c.panneau.size());
    return c;
}

LigneChoix ligneChoix(Panneau panneau, QSize client, int rangee)
{
    const QRect p = rectPanneau(panneau, client);
    const int w = p.width();
    const int s = arrondi(w / 8.0);
    const int c = arrondi(w / 25.0);
    // Rows count from 1 below the title; row 0 would lie over it. At a width of 400, s is 50 and c
    // is 16, so the pitch is 66 and row 1 starts at 82, under a title that ends at 57.
    const int pas = rangee * (c + s);
    LigneChoix l;
    l.trou = QRect(s, c + pas, s, s);
    switch (panneau) {
    case Panneau::Langue:
        l.drapeau = QRect(arrondi(w / 2.5), l.trou.top(), s, s);
        // The text starts lower than the hole by a share of the gap c that differs by panel: at a
        // width of 400 the offsets are 16 here, 10 for the game choice and 11 for the options.
        l.texte = QRect(arrondi(w / 1.5), arrondi(2.0 * c) + pas, arrondi(p.width() - p.width() / 10.0), s);
        break;
    case Panneau::ChoixJeu:
        l.texte = QRect(arrondi(w / 3.0), arrondi(1.6 * c) + pas, arrondi(p.width() - p.width() / 8.0), s);
        break;
    case Panneau::OptionsJeu:
    case Panneau::APropos:
        l.texte = QRect(arrondi(w / 3.0), arrondi(1.7 * c) + pas, arrondi(p.width() - p.width() / 8.0), s);
        break;
    }
    return l;
}

MiseEnPageAPropos AjusteAPropos(QSize client)
{
    MiseEnPageAPropos a;
    a.panneau = rectPanneau(Panneau::APropos, client);
    const int w = a.panneau.width();
    a.policeTexte = arrondi(w / 16.0);
    a.policeTitre = arrondi(w / 15.0);
    a.titre = titrePanneau(w, arrondi(w / 8.0));
    a.boutonOK = boutonOK(a.panneau.size());
    return a;
}

QRect rectTexteAPropos(QSize client, int tag, QSize texte)
{
    const int w = rectPanneau(Panneau::APropos, client).width();
    const int a = arrondi(w / 25.0);
    // The slot pitch uses this label's own height, so slots line up only if the labels are equally
    // high. At a panel width of 400, a 200 x 20 label in slot 5 gets 27 + 36 * 4 + 50 = 221 as its
    // top, and 100 as its left.
    const int haut = arrondi(a * 1.7) + (a + texte.height()) * (tag - 1) + arrondi(w / 8.0);
    return { QPoint(arrondi((w - texte.width()) / 2.0), haut), texte };
}

} // namespace cq
