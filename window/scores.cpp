// The online scores in the main window: the replies routed by their request,
// and the replay of a best game.
#include "environment/environment.h"
#include "game/clocktext.h"
#include "online/recordtext.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"
#include "window/scoresenligne.h"

namespace cq
{

void TfrmMain::WebBrowser1DownloadComplete(TypeRequete type, const std::optional<QStringList> &lignes)
{
    // No answer, whatever was asked, does nothing and shows nothing.
    if (!lignes)
        return;
    switch (type) {
    case TypeRequete::VerificationScore:
        return m_scores->reponseVerification(*lignes);
    case TypeRequete::MeilleurScore:
        return m_scores->reponseMeilleurScore(*lignes);
    case TypeRequete::Version:
        return LitReponseVersion(*lignes);
    case TypeRequete::Aucune:
        return;
    }
}

void TfrmMain::RestaurePartieAutreJoueur()
{
    if (!m_scores->partieAutreJoueur())
        return;
    const Occupation occupation(*this);
    // The game of the reply, in its own category, whatever the selection has become since.
    const SelectionParties s = m_scores->partieAutreJoueur()->selection;
    const MeilleurScore m = m_scores->partieAutreJoueur()->score;
    m_session.prendOptionsCode({ s.categorie.sansTrous, s.categorie.sansDoublons });
    DetruitPions();
    m_session.choisitCategorie(s.indexJeu);
    ConstruitPlateau();
    // The board is now of the replay's category: an open game choice panel
    // shows it, and its OK button keeps the replay; an open options panel
    // shows the replay's options. Either stays open.
    m_session.retientCategorie();
    AjusteChoixJeu();
    AjusteOptionsJeu();
    AffichePage(Page::Plateau);
    // A record the board cannot hold leaves the category's board empty.
    const auto K = LitEntier(m.NbCoupsStr);
    const auto temps = LitEntier(m.TempsStr);
    GameModel lu = jeu();
    if (!K || !temps || !LitTextePartie(m.PartieStr.toStdString(), *K, lu))
        return;
    m_session.RestaurePartieAutreJoueur(lu);
    m_colonne->tour()->setCaption(m.NbCoupsStr);
    m_colonne->compteur()->setCaption(QString::fromStdString(SecondesEnTemps(*temps)));
    m_plateau->AffichePartie();
    m_plateau->remetCurseurClavier();
}

} // namespace cq
