// The three choice panels: the language, the game choice and the options. A
// row is a hole, on the language panel a flag, and a label; a click on any of
// them chooses the row at once.
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "ui/panellayout.h"
#include "ui/sons.h"
#include "ui/textes.h"
#include "window/frmmain.h"

namespace cq
{

namespace
{

    constexpr int kNbOptions = 4;
    // A flag's or an options check mark's tag: its row's, past the holes'.
    constexpr int kDecalageTag = 10;
    // The pegs the check marks show.
    constexpr int kCocheChoixJeu = 3;
    constexpr int kCocheOption = 4;
    constexpr int kCocheLangue = 5;

    const QString kIndiceTrou = QStringLiteral("trou");
    const QString kIndiceTexte = QStringLiteral("texte");

    int nbRangees(Panneau panneau)
    {
        switch (panneau) {
        case Panneau::Langue:
            return kNbLangues;
        case Panneau::ChoixJeu:
            return kNbCategories;
        case Panneau::OptionsJeu:
        case Panneau::APropos:
            break;
        }
        return kNbOptions;
    }

    // The hole of a row: the picture with the row's tag that is not the OK
    // button (the game choice panel's OK button has the sixth row's tag).
    Control *trouDeLaRangee(const Panel *panel, int rangee, const Control *ok)
    {
        for (Control *c : enfants(panel))
            if (c != ok && c->tag() == rangee && qobject_cast<ImageControl *>(c))
                return c;
        return nullptr;
    }

    // Places the rows' holes, flags, check marks and labels; the options'
    // check marks show the switches.
    void placeRangees(Panel *panel, Panneau panneau, QSize client, const MiseEnPageChoix &m,
        const Control *ok, const std::function<bool(int)> &optionActive)
    {
        const int n = nbRangees(panneau);
        for (Control *c : enfants(panel)) {
            const int tag = c->tag();
            const bool rangee = tag >= 1 && tag <= n;
            const bool decalee = tag > kDecalageTag && tag <= kDecalageTag + n;
            if (c == ok || (!rangee && !decalee))
                continue;
            const LigneChoix l = ligneChoix(panneau, client, rangee ? tag : tag - kDecalageTag);
            if (auto *texte = qobject_cast<Label *>(c)) {
                texte->setFontHeight(m.policeTexte);
                texte->setGeometry(l.texte);
            } else if (rangee) {
                c->setGeometry(l.trou);
                c->show();
            } else if (panneau == Panneau::Langue) {
                c->setGeometry(l.drapeau);
            } else {
                c->setGeometry(l.trou);
                c->setVisible(optionActive(tag - kDecalageTag));
            }
        }
    }

    // A single check mark on the chosen row's hole; at the top when no row is chosen.
    void placeCoche(Control *coche, const Panel *panel, int rangee, int cote, const Control *ok)
    {
        const Control *trou = trouDeLaRangee(panel, rangee, ok);
        coche->setGeometry(cote, trou ? trou->y() : 0, cote, cote);
        coche->raise();
    }

} // namespace

ImageControl *TfrmMain::creeImageRangee(
    Panel *panel, int tag, const QString &hint, const QString &image, void (TfrmMain::*clic)(Control *))
{
    auto *c = new ImageControl(panel, QString(), tag);
    c->setHint(hint);
    c->setProportional(true);
    ChargeImage(c, image);
    connect(c, &Control::mouseDown, this, [this, c, clic] { (this->*clic)(c); });
    c->show();
    return c;
}

Label *TfrmMain::creeTexteRangee(
    Panel *panel, int tag, const QString &hint, const QString &texte, void (TfrmMain::*clic)(Control *))
{
    auto *c = new Label(panel, QString(), tag);
    c->setHint(hint);
    c->setCaption(texte);
    c->ajusteAuTexte();
    connect(c, &Control::mouseDown, this, [this, c, clic] { (this->*clic)(c); });
    brancheSurvol(c);
    c->show();
    return c;
}

void TfrmMain::brancheSurvol(Label *texte)
{
    connect(texte, &Control::mouseMoved, this, [this, texte] { TexteMouseMove(texte); });
    connect(texte, &Control::left, this, [this, texte] { TexteMouseLeave(texte); });
}

void TfrmMain::libereRangees(Panel *panel, const Control *garde)
{
    const QList<Control *> list = enfants(panel);
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if (*it != garde && !(*it)->hint().trimmed().isEmpty())
            delete *it;
}

void TfrmMain::CreerChoixLangue()
{
    if (const TextesTitres *t = textesTitres(indexLangue))
        m_choixLangue->titre()->setCaption(QString::fromUtf8(t->langage));
    for (int r = 1; r <= kNbLangues; ++r) {
        creeImageRangee(
            m_choixLangue->panneau(), r, QString(), QStringLiteral("trou"), &TfrmMain::CocheTrouLangage);
        creeImageRangee(m_choixLangue->panneau(), r + kDecalageTag, QString(),
            QStringLiteral("drapeau%1").arg(r), &TfrmMain::CocheTrouLangage);
        creeTexteRangee(m_choixLangue->panneau(), r, QString(), QString::fromUtf8(langue(r)->nom),
            &TfrmMain::CocheTrouLangage);
    }
    AffichePion(ImageCocheLangage, kCocheLangue);
    AjusteChoixLangue();
}

void TfrmMain::CreerChoixJeu()
{
    if (const TextesTitres *t = textesTitres(indexLangue))
        m_choixJeu->titre()->setCaption(QString::fromUtf8(t->choixJeu));
    // The check mark keeps its peg's code in its hint: it stays.
    libereRangees(m_choixJeu->panneau(), ImageCocheChoixJeu);
    for (int r = 1; r <= kNbCategories; ++r) {
        creeImageRangee(
            m_choixJeu->panneau(), r, kIndiceTrou, QStringLiteral("trou"), &TfrmMain::CocheTrouChoixJeu);
        creeTexteRangee(m_choixJeu->panneau(), r, kIndiceTexte, texteChoixJeu(indexLangue, r),
            &TfrmMain::CocheTrouChoixJeu);
    }
    AffichePion(ImageCocheChoixJeu, kCocheChoixJeu);
    AjusteChoixJeu();
}

void TfrmMain::CreerOptionsJeu()
{
    const TextesChoix *t = textesChoix(indexLangue);
    if (const TextesTitres *titres = textesTitres(indexLangue))
        m_optionsJeu->titre()->setCaption(QString::fromUtf8(titres->optionsJeu));
    libereRangees(m_optionsJeu->panneau());
    for (int r = 1; r <= kNbOptions; ++r) {
        creeImageRangee(
            m_optionsJeu->panneau(), r, kIndiceTrou, QStringLiteral("trou"), &TfrmMain::CocheTrouOptionsJeu);
        // The check mark's hint is its peg's code.
        ImageControl *coche = creeImageRangee(
            m_optionsJeu->panneau(), r + kDecalageTag, QString(), QString(), &TfrmMain::CocheTrouOptionsJeu);
        AffichePion(coche, kCocheOption);
        const QString nom = t ? QString::fromUtf8(t->options[r - 1]) : QString();
        creeTexteRangee(m_optionsJeu->panneau(), r, kIndiceTexte, nom, &TfrmMain::CocheTrouOptionsJeu);
    }
    AjusteOptionsJeu();
}

void TfrmMain::AjusteChoixLangue()
{
    const MiseEnPageChoix m = AjusteChoix(Panneau::Langue, client->size());
    m_choixLangue->placeCadre(m.panneau, m.policeTitre, m.titre, m.boutonOK);
    placeRangees(
        m_choixLangue->panneau(), Panneau::Langue, client->size(), m, m_choixLangue->boutonOK(), nullptr);
    placeCoche(ImageCocheLangage, m_choixLangue->panneau(), indexLangue, m.cote, m_choixLangue->boutonOK());
}

void TfrmMain::AjusteChoixJeu()
{
    const MiseEnPageChoix m = AjusteChoix(Panneau::ChoixJeu, client->size());
    m_choixJeu->placeCadre(m.panneau, m.policeTitre, m.titre, m.boutonOK);
    placeRangees(
        m_choixJeu->panneau(), Panneau::ChoixJeu, client->size(), m, m_choixJeu->boutonOK(), nullptr);
    placeCoche(ImageCocheChoixJeu, m_choixJeu->panneau(), jeu().indexJeu, m.cote, m_choixJeu->boutonOK());
}

void TfrmMain::AjusteOptionsJeu()
{
    const MiseEnPageChoix m = AjusteChoix(Panneau::OptionsJeu, client->size());
    m_optionsJeu->placeCadre(m.panneau, m.policeTitre, m.titre, m.boutonOK);
    placeRangees(m_optionsJeu->panneau(), Panneau::OptionsJeu, client->size(), m, m_optionsJeu->boutonOK(),
        [this](int rangee) {
            const auto option = optionDeLaRangee(rangee);
            return option && m_session.option(*option);
        });
}

std::optional<Option> TfrmMain::optionDeLaRangee(int rangee)
{
    if (rangee < int(Option::SansTrous) || rangee > int(Option::PionsLuxe))
        return std::nullopt;
    return Option(rangee);
}

void TfrmMain::CocheTrouChoixJeu(Control *sender)
{
    const Occupation occupation(*this);
    const int rangee = sender->tag();
    const Control *trou = qobject_cast<Label *>(sender)
        ? trouDeLaRangee(m_choixJeu->panneau(), rangee, m_choixJeu->boutonOK())
        : sender;
    if (!trou || !categorieDe(rangee))
        return;
    // Only the choice is taken here: the board is built by the OK button.
    m_session.choisitCategorie(rangee);
    ImageCocheChoixJeu->move(ImageCocheChoixJeu->x(), trou->y());
    JoueSon(Son::PionPose);
    ImageCocheChoixJeu->raise();
}

void TfrmMain::CocheTrouLangage(Control *sender)
{
    const Occupation occupation(*this);
    const int tag = sender->tag();
    const Control *trou = qobject_cast<Label *>(sender)
        ? trouDeLaRangee(m_choixLangue->panneau(), tag, m_choixLangue->boutonOK())
        : sender;
    const int choix = tag > kDecalageTag ? tag - kDecalageTag : tag;
    if (!trou || !langue(choix))
        return;
    indexLangue = choix;
    ImageCocheLangage->move(ImageCocheLangage->x(), trou->y());
    ImageCocheLangage->raise();
    JoueSon(Son::PionPose);
    // Every screen again in the new language; the menu last, as it copies the
    // about panel's title.
    TraduitAccueil();
    CreerChoixJeu();
    CreerOptionsJeu();
    TraduitAPropos();
    TraduitControles();
    TraduitMenu();
    m_choixLangue->titre()->setCaption(QString::fromUtf8(textesTitres(indexLangue)->langage));
}

void TfrmMain::CocheTrouOptionsJeu(Control *sender)
{
    const Occupation occupation(*this);
    const int tag = sender->tag();
    const int rangee = tag > kDecalageTag ? tag - kDecalageTag : tag;
    const auto option = optionDeLaRangee(rangee);
    if (!option)
        return;
    const bool luxe = jeu().PionsLuxe;
    m_session.basculeOption(*option);
    // The row's check mark shows the switch as it now is.
    for (Control *c : enfants(m_optionsJeu->panneau()))
        if (qobject_cast<ImageControl *>(c) && c->tag() == rangee + kDecalageTag)
            c->setVisible(m_session.option(*option));
    if (jeu().PionsLuxe != luxe)
        RafraichitPions();
    m_optionsJeu->fond()->lower();
    // After the switch: sound switched off is silent, switched on is heard.
    JoueSon(Son::PionPose);
}

void TfrmMain::RafraichitPions()
{
    // Every peg again from the game, with or without its mark.
    m_pieces.pourChaque([this](const Piece &p, ImageControl *c) {
        if (const auto code = codeAffiche(p))
            AffichePion(c, *code);
    });
    for (Control *c : enfants(m_optionsJeu->panneau()))
        if (c->tag() > kDecalageTag && qobject_cast<ImageControl *>(c))
            AffichePion(c, kCocheOption);
    AffichePion(ImageCocheChoixJeu, kCocheChoixJeu);
    AffichePion(ImageCocheLangage, kCocheLangue);
    AffichePion(ImagePionSelection, jeu().couleur);
    AffichePion(ImagePionSelection2, jeu().couleur);
}

void TfrmMain::TexteMouseMove(Label *sender)
{
    const QWidget *panel = sender->parentWidget();
    if (panel == m_choixJeu->panneau())
        sender->setTextColor(QColor(255, 255, 0));
    else if (panel == m_optionsJeu->panneau())
        sender->setTextColor(QColor(36, 242, 33));
    else if (panel == m_choixLangue->panneau())
        sender->setTextColor(kBleuTitre);
    else if (panel == m_aPropos->panneau()) {
        sender->setTextColor(QColor(255, 255, 0));
        sender->setUnderline(true);
    }
}

void TfrmMain::TexteMouseLeave(Label *sender)
{
    // No style either: an about link loses its underline once passed over.
    sender->setTextColor(Qt::white);
    sender->setUnderline(false);
}

} // namespace cq
