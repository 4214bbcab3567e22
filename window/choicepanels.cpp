// The three choice panels: the language, the game choice and the options. A
// press on a row chooses it at once; the panels themselves are PanneauChoix.
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "ui/langues.h"
#include "ui/panellayout.h"
#include "ui/sons.h"
#include "ui/textes.h"
#include "window/frmmain.h"
#include "window/panneauchoix.h"

namespace cq
{

namespace
{
    constexpr int kNbOptions = 4;
} // namespace

PanneauChoix *TfrmMain::creePanneauChoix(Panneau sorte, void (TfrmMain::*choix)(int))
{
    auto *panneau = new PanneauChoix(client, *m_images, sorte, PrefixeLangue,
        [this](ImageControl *coche, int code) { m_plateau->AffichePion(coche, code); });
    branchePanneau(panneau);
    connect(panneau, &PanneauChoix::rangeePressee, this, choix);
    return panneau;
}

void TfrmMain::CreerChoixLangue()
{
    if (const TextesTitres *t = textesTitres(indexLangue))
        m_choixLangue->titre()->setCaption(QString::fromUtf8(t->langage));
    QStringList noms;
    for (int r = 1; r <= kNbLangues; ++r)
        noms << QString::fromUtf8(langue(r)->nom);
    m_choixLangue->construitRangees(noms);
    AjusteChoixLangue();
}

void TfrmMain::CreerChoixJeu()
{
    if (const TextesTitres *t = textesTitres(indexLangue))
        m_choixJeu->titre()->setCaption(QString::fromUtf8(t->choixJeu));
    QStringList textes;
    for (int r = 1; r <= kNbCategories; ++r)
        textes << texteChoixJeu(indexLangue, r);
    m_choixJeu->construitRangees(textes);
    AjusteChoixJeu();
}

void TfrmMain::CreerOptionsJeu()
{
    const TextesChoix *t = textesChoix(indexLangue);
    if (const TextesTitres *titres = textesTitres(indexLangue))
        m_optionsJeu->titre()->setCaption(QString::fromUtf8(titres->optionsJeu));
    QStringList noms;
    for (int r = 1; r <= kNbOptions; ++r)
        noms << (t ? QString::fromUtf8(t->options[r - 1]) : QString());
    m_optionsJeu->construitRangees(noms);
    AjusteOptionsJeu();
}

void TfrmMain::AjusteChoixLangue()
{
    m_choixLangue->ajuste(client->size(), indexLangue);
}

void TfrmMain::AjusteChoixJeu()
{
    m_choixJeu->ajuste(client->size(), jeu().indexJeu);
}

void TfrmMain::AjusteOptionsJeu()
{
    m_optionsJeu->ajuste(client->size(), 0, [this](int rangee) {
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

void TfrmMain::CocheTrouChoixJeu(int rangee)
{
    const Occupation occupation(*this);
    if (!categorieDe(rangee))
        return;
    // Only the choice is taken here: the board is built by the OK button.
    m_session.choisitCategorie(rangee);
    m_choixJeu->cocheRangee(rangee);
    JoueSon(Son::PionPose);
}

void TfrmMain::CocheTrouLangage(int choix)
{
    const Occupation occupation(*this);
    if (!langue(choix))
        return;
    indexLangue = choix;
    m_choixLangue->cocheRangee(choix);
    JoueSon(Son::PionPose);
    // Every screen again in the new language.
    TraduitAccueil();
    CreerChoixJeu();
    CreerOptionsJeu();
    TraduitAPropos();
    TraduitControles();
    TraduitMenu();
    m_choixLangue->titre()->setCaption(QString::fromUtf8(textesTitres(indexLangue)->langage));
}

void TfrmMain::CocheTrouOptionsJeu(int rangee)
{
    const Occupation occupation(*this);
    const auto option = optionDeLaRangee(rangee);
    if (!option)
        return;
    const bool luxe = jeu().PionsLuxe;
    m_session.basculeOption(*option);
    // The row's check mark shows the switch as it now is.
    m_optionsJeu->montreOption(rangee, m_session.option(*option));
    if (jeu().PionsLuxe != luxe)
        RafraichitPions();
    // After the switch: sound switched off is silent, switched on is heard.
    JoueSon(Son::PionPose);
}

void TfrmMain::RafraichitPions()
{
    // Every peg again from the game, with or without its mark.
    m_plateau->repeintPions();
    for (PanneauChoix *p : { m_optionsJeu, m_choixJeu, m_choixLangue })
        p->repeintCoches();
}

} // namespace cq
