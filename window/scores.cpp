// The online scores in the main window: the score check of a won game and its
// dialogs, the best games dialog and the replay of a best game, the score table.
#include "environment/environment.h"
#include "game/clocktext.h"
#include "online/recordtext.h"
#include "ui/controls/control.h"
#include "window/formparties.h"
#include "window/formscore.h"
#include "window/frmmain.h"

#include <QTimer>

namespace cq
{

void TfrmMain::VerifieMeilleurScore()
{
    // The won game as it stands now is what its dialogs file, whatever the
    // player starts before the reply comes.
    m_partieGagnee = PartieGagnee { { jeu().nbPions, jeu().nbCouleurs, jeu().sansTrous, jeu().sansDoublons },
        jeu().tour, texteCompteur(), QString::fromStdString(TextePartie(jeu())) };
    m_env.chargeReponse(TypeRequete::VerificationScore,
        AdresseRequete(m_env.adresseServeur(), RequeteVerificationScore(*m_partieGagnee)));
}

void TfrmMain::RecupereMeilleurScore(const TFormParties &dialogue)
{
    const SelectionParties selection { { dialogue.NbPions, dialogue.NbCouleurs, dialogue.SansTrous,
                                           dialogue.SansDoublons },
        dialogue.indexJeu };
    m_selectionDemandee = selection;
    m_env.chargeReponse(TypeRequete::MeilleurScore,
        AdresseRequete(
            m_env.adresseServeur(), RequeteMeilleurScore(selection.categorie, dialogue.TypeScore)));
}

void TfrmMain::UpdateScore(
    const QString &Pseudo, const QString &Email, const PartieGagnee &gagnee, Critere critere, bool Insert)
{
    m_env.envoie(
        AdresseRequete(m_env.adresseServeur(), RequeteScore({ Pseudo, Email, gagnee, critere, Insert })));
}

void TfrmMain::ActionMeilleursScoresExecute()
{
    m_env.ouvreUrl(AdresseRequete(m_env.adresseServeur(), RequeteTableScores(PrefixeLangue)));
}

void TfrmMain::WebBrowser1DownloadComplete(TypeRequete type, const std::optional<QStringList> &lignes)
{
    // No answer, whatever was asked, does nothing and shows nothing.
    if (!lignes)
        return;
    switch (type) {
    case TypeRequete::VerificationScore:
        return reponseVerification(*lignes);
    case TypeRequete::MeilleurScore:
        return reponseMeilleurScore(*lignes);
    case TypeRequete::Version:
        return LitReponseVersion(*lignes);
    case TypeRequete::Aucune:
        return;
    }
}

void TfrmMain::reponseVerification(const QStringList &lignes)
{
    if (!m_partieGagnee)
        return;
    for (const DialogueScore d : DialoguesVerification(lignes))
        demandeDialogue([this, d, gagnee = *m_partieGagnee] { return OuvreFormScore(d, gagnee); });
}

void TfrmMain::reponseMeilleurScore(const QStringList &lignes)
{
    const ReponseMeilleurScore reponse = LitReponseMeilleurScore(lignes);
    if (reponse.trouve) {
        meilleurScore = *reponse.trouve;
        selectionMeilleurScore = m_selectionDemandee;
    }
    if (m_formParties)
        m_formParties->AfficheMeilleurScore(reponse);
}

TFormScore *TfrmMain::OuvreFormScore(DialogueScore dialogue, const PartieGagnee &gagnee)
{
    auto *f = new TFormScore(*this);
    f->NewTemps = gagnee.temps;
    f->NewNbCoups = gagnee.nbCoups;
    f->NbPions = gagnee.categorie.nbPions;
    f->NbCouleurs = gagnee.categorie.nbCouleurs;
    f->SansTrous = gagnee.categorie.sansTrous;
    f->SansDoublons = gagnee.categorie.sansDoublons;
    f->typeScore = dialogue.type;
    f->NewScore = dialogue.insert;
    f->NewPartie = gagnee.partie;
    f->FormShow(indexLangue);
    return f;
}

void TfrmMain::OuvreMeilleuresParties()
{
    demandeDialogue([this] {
        auto *f = new TFormParties(*this);
        // The category the game choice panel shows, which may not be the
        // board's yet while the panel is open: the dialog's selection and its
        // first request stay one category.
        const auto c = categorieDe(jeu().indexJeu);
        f->NbPions = c ? c->nbPions : jeu().nbPions;
        f->NbCouleurs = c ? c->nbCouleurs : jeu().nbCouleurs;
        f->SansTrous = jeu().sansTrous;
        f->SansDoublons = jeu().sansDoublons;
        f->indexJeu = jeu().indexJeu;
        f->FormShow(indexLangue);
        m_formParties = f;
        return f;
    });
}

void TfrmMain::RestaurePartieAutreJoueur()
{
    if (!selectionMeilleurScore)
        return;
    const Occupation occupation(*this);
    // The game of the reply, in its own category, whatever the selection has become since.
    const SelectionParties s = *selectionMeilleurScore;
    const MeilleurScore m = meilleurScore;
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
    AffichePage(3);
    // A record the board cannot hold leaves the category's board empty.
    const auto K = LitEntier(m.NbCoupsStr);
    const auto temps = LitEntier(m.TempsStr);
    GameModel lu = jeu();
    if (!K || !temps || !LitTextePartie(m.PartieStr.toStdString(), *K, lu))
        return;
    m_session.RestaurePartieAutreJoueur(lu);
    m_colonne->tour()->setCaption(m.NbCoupsStr);
    m_colonne->compteur()->setCaption(QString::fromStdString(SecondesEnTemps(*temps)));
    AffichePartie();
    remetCurseurClavier();
}

void TfrmMain::demandeDialogue(std::function<QDialog *()> creation)
{
    m_dialoguesEnAttente.push_back(std::move(creation));
    QTimer::singleShot(0, this, &TfrmMain::ouvreDialogueSuivant);
}

void TfrmMain::ouvreDialogueSuivant()
{
    // Called again when the dialog closes or the step ends.
    if (m_dialogue || occupe() || m_dialoguesEnAttente.empty())
        return;
    QDialog *d = m_dialoguesEnAttente.front()();
    m_dialoguesEnAttente.pop_front();
    m_dialogue = d;
    connect(d, &QDialog::finished, this, [this] {
        m_dialogue = nullptr;
        QTimer::singleShot(0, this, &TfrmMain::ouvreDialogueSuivant);
    });
    d->open();
}

} // namespace cq
