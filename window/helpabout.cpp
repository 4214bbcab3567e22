// The help, shown on the home page in place of its buttons, and the about
// panel with the version and its three links.
#include "environment/environment.h"
#include "game/buildconfig.h"
#include "game/version.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/textes.h"
#include "window/frmmain.h"

#include <QDate>

namespace cq
{

void TfrmMain::creeAide()
{
    MemoAide1 = new Memo(PnlAccueil, QStringLiteral("MemoAide1"));
    MemoAide1->hide();
    PnlBoutonOK = new Panel(PnlAccueil, QStringLiteral("PnlBoutonOK"));
    PnlBoutonOK->setColor(PnlAccueil->color());
    PnlBoutonOK->hide();
    ImageBtnOK = creeBoutonImage(
        PnlBoutonOK, *m_images, QStringLiteral("ImageBtnOK"), BoutonImage::OkAide, PrefixeLangue);
    brancheBoutonImage(ImageBtnOK);
}

void TfrmMain::AfficheAide()
{
    for (ImageControl *b : { ImageAccueilAide, ImageAccueilOptions, ImageAccueilJouer, ImageAccueilQuitter })
        b->hide();
    // Another language keeps the text it had.
    if (const QString regles = texteAide(indexLangue); !regles.isEmpty())
        MemoAide1->setText(regles);
    AjusteAideAccueil();
    PnlBoutonOK->show();
    MemoAide1->show();
}

void TfrmMain::FermeAide()
{
    PnlBoutonOK->hide();
    MemoAide1->hide();
    for (ImageControl *b : { ImageAccueilAide, ImageAccueilOptions, ImageAccueilJouer, ImageAccueilQuitter })
        b->show();
    PnlScrollBar->hide();
}

void TfrmMain::AjusteAideAccueil()
{
    const MiseEnPageAide a = cq::AjusteAideAccueil(client->size(), hauteurBandeAide(client->size()));
    const PageAide p = pageAide(client->size(), ImageAccueilTitre->height());
    ImageAccueilTitre->setGeometry(p.titre);
    MemoAide1->setPointSize(a.taillePolice);
    MemoAide1->setGeometry(p.memo);
    MemoAide1->setBarreVerticale(
        NbLignesVisibles(MemoAide1->hauteurClient(), MemoAide1->hauteurLigne()) < MemoAide1->nombreLignes());
    PnlBoutonOK->setGeometry(p.bande);
    ImageBtnOK->setGeometry(a.boutonOK);
}

void TfrmMain::ActionAideExecute()
{
    // Its OK button takes the player back where the help was asked from; the
    // help asked again while shown keeps that way back.
    const bool dejaAffichee = !PnlBoutonOK->isHidden() && pageAccueilVisible();
    AfficheAide();
    if (!dejaAffichee)
        AidePendantJeu = plateauVisible();
    AffichePage(1);
}

void TfrmMain::ActionAProposExecute()
{
    ouvrePanneau(*m_aPropos, &TfrmMain::AjusteAPropos);
}

void TfrmMain::AjusteAPropos()
{
    m_aPropos->ajuste(client->size());
}

void TfrmMain::TraduitAPropos()
{
    const TextesTitres *titres = textesTitres(indexLangue);
    const TextesAPropos *t = textesAPropos(indexLangue);
    if (!titres || !t)
        return;
    const QDate sortie(kDateSortie.annee, kDateSortie.mois, kDateSortie.jour);
    m_aPropos->traduit({ QString::fromUtf8(titres->aPropos), texteVersionAPropos(m_env.dateCourte(sortie)),
        QString::fromUtf8(t->contact), QString::fromUtf8(t->siteWeb), QString::fromUtf8(t->telecharger) });
}

void TfrmMain::LblAproposClick(LienAPropos lien)
{
    if (occupe())
        return;
    const Occupation occupation(*this);
    switch (lien) {
    case LienAPropos::Contact:
        return m_env.ouvreUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kAdresseContact)));
    case LienAPropos::SiteWeb: {
        QUrl site = m_env.adresseServeur();
        site.setPath(site.path() + QLatin1String(kDossierServeur));
        return m_env.ouvreUrl(site);
    }
    case LienAPropos::Telecharger:
        return ActionTelechargerExecute();
    case LienAPropos::Version:
        return;
    }
}

} // namespace cq
