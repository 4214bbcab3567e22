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

namespace
{

    // The about panel's lines by the slot their tag gives them.
    enum class LienAPropos { Version = 1, Contact = 5, SiteWeb = 6, Telecharger = 7 };

} // namespace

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

void TfrmMain::creeAPropos()
{
    const struct {
        Label *&label;
        const char *name;
        LienAPropos tag;
    } lignes[] = { { LblAproposVersion, "LblAproposVersion", LienAPropos::Version },
        { LblAproposContact, "LblAproposContact", LienAPropos::Contact },
        { LblAproposSiteWeb, "LblAproposSiteWeb", LienAPropos::SiteWeb },
        { LblAproposTelecharger, "LblAproposTelecharger", LienAPropos::Telecharger } };
    for (const auto &l : lignes) {
        l.label = new Label(m_aPropos->panneau(), QString::fromLatin1(l.name), int(l.tag));
        if (l.tag == LienAPropos::Version) {
            l.label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            continue;
        }
        // Links are underlined until the pointer has passed over them.
        l.label->setUnderline(true);
        brancheSurvol(l.label);
        connect(l.label, &Control::clicked, this, [this, label = l.label] { LblAproposClick(label); });
    }
}

void TfrmMain::brancheSurvol(Label *texte)
{
    connect(texte, &Control::mouseMoved, this, [this, texte] { TexteMouseMove(texte); });
    connect(texte, &Control::left, this, [this, texte] { TexteMouseLeave(texte); });
}

void TfrmMain::TexteMouseMove(Label *sender)
{
    sender->setTextColor(QColor(255, 255, 0));
    sender->setUnderline(true);
}

void TfrmMain::TexteMouseLeave(Label *sender)
{
    // No style either: a link loses its underline once passed over.
    sender->setTextColor(Qt::white);
    sender->setUnderline(false);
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
    const MiseEnPageAPropos a = cq::AjusteAPropos(client->size());
    m_aPropos->placeCadre(a.panneau, a.policeTitre, a.titre, a.boutonOK);
    for (Label *l : { LblAproposVersion, LblAproposContact, LblAproposSiteWeb, LblAproposTelecharger }) {
        l->setFontHeight(a.policeTexte);
        l->ajusteAuTexte();
        l->setGeometry(rectTexteAPropos(client->size(), l->tag(), l->size()));
    }
}

void TfrmMain::TraduitAPropos()
{
    const TextesTitres *titres = textesTitres(indexLangue);
    const TextesAPropos *t = textesAPropos(indexLangue);
    if (!titres || !t)
        return;
    m_aPropos->titre()->setCaption(QString::fromUtf8(titres->aPropos));
    const QDate sortie(kDateSortie.annee, kDateSortie.mois, kDateSortie.jour);
    LblAproposVersion->setCaption(texteVersionAPropos(m_env.dateCourte(sortie)));
    LblAproposContact->setCaption(QString::fromUtf8(t->contact));
    LblAproposSiteWeb->setCaption(QString::fromUtf8(t->siteWeb));
    LblAproposTelecharger->setCaption(QString::fromUtf8(t->telecharger));
    for (Label *l : { LblAproposVersion, LblAproposContact, LblAproposSiteWeb, LblAproposTelecharger })
        l->ajusteAuTexte();
}

void TfrmMain::LblAproposClick(Control *sender)
{
    if (occupe())
        return;
    const Occupation occupation(*this);
    switch (LienAPropos(sender->tag())) {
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
