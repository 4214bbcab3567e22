/*
 * Carries the online scores between the game, the server and the dialogs. A request and its reply
 * are separate calls, so what was asked about is kept in between: the won game in m_partieGagnee,
 * the category of a best game in m_selectionDemandee. The main window passes each reply's lines to
 * the matching method, which pairs them with that state. A best game that is found is stored with
 * its selection, from which the main window can replay it.
 */
#include "window/scoresenligne.h"

#include "environment/environment.h"
#include "game/clocktext.h"
#include "game/session.h"
#include "online/recordtext.h"
#include "window/filedialogues.h"
#include "window/formparties.h"
#include "window/formscore.h"

namespace cq
{

// The base is initialised before the members, so fenetre is read before contexte is moved from.
ScoresEnLigne::ScoresEnLigne(Contexte contexte)
    : QObject(contexte.fenetre)
    , m_c(std::move(contexte))
{
}

void ScoresEnLigne::VerifieMeilleurScore()
{
    // The won game as it stands now is what its dialogs file, whatever the
    // player starts before the reply comes.
    const GameModel &jeu = m_c.session.modele();
    m_partieGagnee
        = PartieGagnee { { jeu.nbPions, jeu.nbCouleurs, jeu.sansTrous, jeu.sansDoublons }, jeu.tour,
              QString::fromStdString(FormatHorloge(jeu.DateDiff)), QString::fromStdString(TextePartie(jeu)) };
    m_c.env.chargeReponse(TypeRequete::VerificationScore,
        AdresseRequete(m_c.env.adresseServeur(), RequeteVerificationScore(*m_partieGagnee)));
}

void ScoresEnLigne::reponseVerification(const QStringList &lignes)
{
    if (!m_partieGagnee)
        return;
    // Each dialog's lambda holds its own copy of the won game, so one opened after another win has
    // replaced m_partieGagnee still files the game it was asked for.
    for (const DialogueScore d : DialoguesVerification(lignes))
        m_c.dialogues.demandeDialogue(
            [this, d, gagnee = *m_partieGagnee] { return OuvreFormScore(d, gagnee); });
}

TFormScore *ScoresEnLigne::OuvreFormScore(DialogueScore dialogue, const PartieGagnee &gagnee)
{
    auto *f = new TFormScore(m_c.fenetre);
    f->NewTemps = gagnee.temps;
    f->NewNbCoups = gagnee.nbCoups;
    f->NbPions = gagnee.categorie.nbPions;
    f->NbCouleurs = gagnee.categorie.nbCouleurs;
    f->SansTrous = gagnee.categorie.sansTrous;
    f->SansDoublons = gagnee.categorie.sansDoublons;
    f->typeScore = dialogue.type;
    f->NewScore = dialogue.insert;
    f->NewPartie = gagnee.partie;
    f->FormShow(m_c.langue());
    connect(f, &TFormScore::scoreValide, this, &ScoresEnLigne::UpdateScore);
    return f;
}

void ScoresEnLigne::UpdateScore(const EnvoiScore &envoi)
{
    m_c.env.envoie(AdresseRequete(m_c.env.adresseServeur(), RequeteScore(envoi)));
}

void ScoresEnLigne::OuvreMeilleuresParties()
{
    m_c.dialogues.demandeDialogue([this] {
        auto *f = new TFormParties(m_c.fenetre, m_c.occupe);
        // The category the game choice panel shows, which may not be the
        // board's yet while the panel is open: the dialog's selection and its
        // first request stay one category.
        const GameModel &jeu = m_c.session.modele();
        // The sizes follow indexJeu; the model's own nbPions and nbCouleurs serve only when that
        // index has no category.
        const auto c = categorieDe(jeu.indexJeu);
        f->NbPions = c ? c->nbPions : jeu.nbPions;
        f->NbCouleurs = c ? c->nbCouleurs : jeu.nbCouleurs;
        f->SansTrous = jeu.sansTrous;
        f->SansDoublons = jeu.sansDoublons;
        f->indexJeu = jeu.indexJeu;
        // Both signals are connected before FormShow, so a request emitted while the dialog sets
        // itself up is heard.
        connect(f, &TFormParties::meilleurScoreDemande, this, [this, f] { RecupereMeilleurScore(*f); });
        connect(f, &TFormParties::partieDemandee, this, &ScoresEnLigne::partieDemandee);
        f->FormShow(m_c.langue());
        m_formParties = f;
        return f;
    });
}

void ScoresEnLigne::RecupereMeilleurScore(const TFormParties &dialogue)
{
    const SelectionParties selection { { dialogue.NbPions, dialogue.NbCouleurs, dialogue.SansTrous,
                                           dialogue.SansDoublons },
        dialogue.indexJeu };
    // Kept for the reply: a replay needs the category to rebuild the board before it can read the
    // game.
    m_selectionDemandee = selection;
    m_c.env.chargeReponse(TypeRequete::MeilleurScore,
        AdresseRequete(
            m_c.env.adresseServeur(), RequeteMeilleurScore(selection.categorie, dialogue.TypeScore)));
}

void ScoresEnLigne::reponseMeilleurScore(const QStringList &lignes)
{
    const ReponseMeilleurScore reponse = LitReponseMeilleurScore(lignes);
    // A reply without a game leaves the previous one ready for replay. One with a game drops the
    // previous one first, so that an old game cannot remain if no selection is known.
    if (reponse.trouve) {
        m_partieAutreJoueur.reset();
        if (m_selectionDemandee)
            m_partieAutreJoueur = PartieAutreJoueur { *m_selectionDemandee, *reponse.trouve };
    }
    // The dialog is given the reply whether or not a game was found.
    if (m_formParties)
        m_formParties->AfficheMeilleurScore(reponse);
}

void ScoresEnLigne::ActionMeilleursScoresExecute(const QString &prefixeLangue)
{
    m_c.env.ouvreUrl(AdresseRequete(m_c.env.adresseServeur(), RequeteTableScores(prefixeLangue)));
}

} // namespace cq
