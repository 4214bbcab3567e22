// The help, shown on the home page in place of its buttons, and the about
// panel with the version and its three links: what the window does with them.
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

void TfrmMain::AfficheAide()
{
    m_accueil->afficheAide(texteAide(indexLangue), client->size());
}

void TfrmMain::FermeAide()
{
    m_accueil->fermeAide();
    m_plateau->barre()->hide();
}

void TfrmMain::AjusteAideAccueil()
{
    m_accueil->ajusteAide(client->size());
}

void TfrmMain::ActionAideExecute()
{
    // Its OK button takes the player back where the help was asked from; the
    // help asked again while shown keeps that way back.
    const bool dejaAffichee = m_accueil->aideAffichee() && m_page == Page::Accueil;
    AfficheAide();
    if (!dejaAffichee)
        AidePendantJeu = m_page == Page::Plateau;
    AffichePage(Page::Accueil);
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
