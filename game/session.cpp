/*
 * Runs a game as a small state machine over one GameModel, telling listeners of each step as it
 * happens. A player's row goes through EvalueCoup, a computer's through OrdinateurJoue and, when
 * the player answers, RepondCles; both paths meet in poseCles, which writes the keys and opens the
 * next row or ends the game. The computer's game moves m_etape from Code to Coup, then between
 * Coup and Cles if the player gives the keys, and FinPartie brings it back to Aucune. Listeners
 * may let events run while they are told, so state is settled before a call wherever a later step
 * depends on it.
 */
#include "game/session.h"

#include "game/clocktext.h"
#include "game/codespace.h"
#include "game/combinaison.h"
#include "game/hint.h"

#include <algorithm>
#include <utility>

namespace cq
{

// The random source is held by reference and must outlive the session. The tick's lambda captures
// this, which holds because a session cannot be copied and the connection dies with the timer it
// owns.
Session::Session(std::function<QDateTime()> horloge, RandomSource &hasard)
    : m_horloge(std::move(horloge))
    , m_hasard(hasard)
{
    m_minuterie.setInterval(1000);
    QObject::connect(&m_minuterie, &QTimer::timeout, [this] { TimerCompteurTimer(); });
}

void Session::ecoute(SessionListener *listener)
{
    m_listeners.push_back(listener);
}

// Removes every registration of this listener. previent walks a copy of the list, so one that
// leaves during a round may still be called in that round and must stay alive until it ends.
void Session::ignore(SessionListener *listener)
{
    std::erase(m_listeners, listener);
}

void Session::prendCategorieChoisie()
{
    m_modele.PrendCategorie(m_modele.indexJeu);
    m_modele.InitPartie();
}

// An index categorieDe does not know leaves the earlier choice in place. The sizes in the model do
// not follow until prendCategorieChoisie.
void Session::choisitCategorie(int indexJeu)
{
    if (categorieDe(indexJeu))
        m_modele.indexJeu = indexJeu;
}

bool Session::option(Option o) const
{
    switch (o) {
    case Option::SansTrous:
        return m_modele.sansTrous;
    case Option::SansDoublons:
        return m_modele.sansDoublons;
    case Option::SansSon:
        return m_modele.sansSon;
    case Option::PionsLuxe:
        return m_modele.PionsLuxe;
    }
    return false;
}

void Session::basculeOption(Option o)
{
    switch (o) {
    case Option::SansTrous:
        m_modele.sansTrous = !m_modele.sansTrous;
        break;
    case Option::SansDoublons:
        m_modele.sansDoublons = !m_modele.sansDoublons;
        break;
    case Option::SansSon:
        m_modele.sansSon = !m_modele.sansSon;
        break;
    case Option::PionsLuxe:
        m_modele.PionsLuxe = !m_modele.PionsLuxe;
        break;
    }
}

void Session::prendOptionsCode(CodeOptions options)
{
    m_modele.sansTrous = options.sansTrous;
    m_modele.sansDoublons = options.sansDoublons;
}

// Empty options mean they are unknown: question() then searches the widest space, while bilan()
// falls back on the current switches.
void Session::prendExtras(bool assistee, const std::optional<CodeOptions> &options)
{
    m_partieAssistee = assistee;
    m_optionsPartie = options;
}

void Session::prendReglages(int indexJeu, int nbPions, int nbCouleurs, bool sansTrous, bool sansDoublons,
    bool sansSon, bool PionsLuxe, bool partieEnCours, int tour)
{
    m_modele.indexJeu = indexJeu;
    m_modele.nbPions = nbPions;
    m_modele.nbCouleurs = nbCouleurs;
    m_modele.sansTrous = sansTrous;
    m_modele.sansDoublons = sansDoublons;
    m_modele.sansSon = sansSon;
    m_modele.PionsLuxe = PionsLuxe;
    m_modele.partieEnCours = partieEnCours;
    m_modele.tour = tour;
}

void Session::oubliePartieStockee()
{
    m_modele.partieEnCours = false;
    m_modele.tour = 0;
}

void Session::RestaurePartie(const PlateauLu &lu)
{
    // The rows and the code as read; the try and the last cell read's colour
    // come along. A board read is always one of the player's.
    m_decodeur = Decodeur::Joueur;
    m_etape = EtapeOrdinateur::Aucune;
    m_modele.partie = lu.modele.partie;
    m_modele.coup = lu.modele.coup;
    m_modele.combinaison = lu.modele.combinaison;
    m_modele.couleur = lu.modele.couleur;
    const double maintenant = enJours(m_horloge());
    // The start is moved back by the stored time, so ticks need no special case: a game stored at
    // 90 s starts 90 s ago and shows 91 s one second later.
    m_modele.DateDebut = maintenant - lu.temps;
    m_modele.DateDiff = maintenant - m_modele.DateDebut;
}

void Session::RestaurePartieAutreJoueur(const GameModel &lu)
{
    m_decodeur = Decodeur::Joueur;
    m_etape = EtapeOrdinateur::Aucune;
    m_modele.partie = lu.partie;
    m_modele.combinaison = lu.combinaison;
}

void Session::InitPartie()
{
    m_modele.InitPartie();
}

void Session::DemarrePartie(bool reprise, const PlateauLu *partieStockee)
{
    m_decodeur = Decodeur::Joueur;
    m_etape = EtapeOrdinateur::Aucune;
    m_modele.InitPartie();
    // A resumed game keeps the options and the assisted flag already held, as prendExtras left
    // them; nouvellePartie replaces both.
    if (reprise && partieStockee)
        RestaurePartie(*partieStockee);
    if (!reprise)
        nouvellePartie();
    m_modele.PartieTerminee = false;
    m_modele.partieEnCours = true;
    m_minuterie.start();
}

void Session::nouvellePartie()
{
    GenereCombinaison(m_modele, m_hasard, [this](int position, int code) {
        previent([&](SessionListener &l) { l.codePose(position, code); });
    });
    m_modele.tour = 1;
    // A snapshot: switches toggled during the game change the model, but hints must go on
    // searching the space this code was drawn from.
    m_optionsPartie = CodeOptions { m_modele.sansTrous, m_modele.sansDoublons };
    m_partieAssistee = false;
    m_modele.DateDebut = enJours(m_horloge());
    // The clock keeps showing the last game's time until the first tick, but
    // a game closed before that tick must not be stored with it.
    m_modele.DateDiff = 0;
}

void Session::FinPartie()
{
    // The state is down before listeners hear of it, so one that queries the session finds no game
    // running.
    m_modele.partieEnCours = false;
    m_etape = EtapeOrdinateur::Aucune;
    m_minuterie.stop();
    previent([](SessionListener &l) { l.partieArretee(); });
}

void Session::abandonne()
{
    // A game given up counts among the player's games; a code still being
    // composed is no game yet.
    if (m_modele.partieEnCours && m_etape != EtapeOrdinateur::Code)
        previent([this](SessionListener &l) { l.partieTerminee(bilan(Outcome::GivenUp)); });
    FinPartie();
}

void Session::choisitCouleur(int couleur)
{
    m_modele.couleur = couleur;
}

void Session::poseCoup(int colonne, int code)
{
    if (colonne < 1 || colonne > std::min(m_modele.nbPions, kMaxPions))
        return;
    m_modele.coup[std::size_t(colonne)] = code;
    previent([&](SessionListener &l) { l.coupPose(colonne, code); });
}

void Session::TimerCompteurTimer()
{
    // Measured from the start rather than added up tick by tick, so late or missed ticks cause no
    // drift.
    m_modele.DateDiff = enJours(m_horloge()) - m_modele.DateDebut;
    previent([](SessionListener &l) { l.compteurChange(); });
}

void Session::EvalueCoup()
{
    if (!m_modele.partieEnCours || m_decodeur == Decodeur::Ordinateur)
        return;
    poseCles(EvalueRangee(m_modele));
}

// The row's pegs must already be in partie, since coup is emptied here. With 4 pegs, 2 blacks and
// 1 white fill cells 5, 6 and 7 of the row; cell 8 is not written.
void Session::poseCles(Score s)
{
    const int tour = m_modele.tour;
    for (int i = 1; i <= s.noirs + s.blancs; ++i) {
        const int d = CodeCle(i, s);
        m_modele.partie[std::size_t(tour)][std::size_t(m_modele.nbPions + i)] = d;
        previent([&](SessionListener &l) { l.clePosee(tour, i, d); });
    }
    m_modele.coup.fill(0);
    const Suite suite = SuiteApres(m_modele, s);
    if (suite == Suite::RangeeSuivante) {
        // Advanced only now: SuiteApres compares the scored row with the last one, and listeners
        // must then read the new row.
        ++m_modele.tour;
        previent([](SessionListener &l) { l.rangeeSuivante(); });
        return;
    }
    termineParLesRangees(suite);
}

void Session::termineParLesRangees(Suite issue)
{
    m_modele.PartieTerminee = true;
    // Built once, before anyone is told: the clock still runs until FinPartie, and a tick during a
    // listener's call must not alter the result.
    const FinishedGame b = bilan(issue == Suite::Gagne ? Outcome::Won : Outcome::Lost);
    previent([&](SessionListener &l) { l.partieTerminee(b); });
    FinPartie();
}

HintQuery Session::question() const
{
    // Unknown options: the widest, which hold the code whatever it was drawn with.
    return HintQuery { m_modele.nbPions, m_modele.nbCouleurs,
        m_optionsPartie.value_or(CodeOptions { false, false }), ValidatedAnswers(m_modele) };
}

bool Session::Indice(RandomSource &hasard)
{
    if (!m_modele.partieEnCours || m_modele.PartieTerminee || m_decodeur == Decodeur::Ordinateur)
        return false;
    const auto code = DrawHint(question(), hasard);
    if (!code)
        return false;
    // Set only once a hint exists, and kept until another game starts, even if the player changes
    // the pegs.
    m_partieAssistee = true;
    for (int col = 1; col <= m_modele.nbPions; ++col)
        poseCoup(col, (*code)[std::size_t(col)]);
    return true;
}

FinishedGame Session::bilan(Outcome outcome) const
{
    FinishedGame g;
    g.indexJeu = m_modele.indexJeu;
    g.options = m_optionsPartie.value_or(CodeOptions { m_modele.sansTrous, m_modele.sansDoublons });
    // Given up on row 3, a game counts 2 tries; won on row 3, it counts 3, because poseCles does
    // not advance tour when the game ends.
    g.outcome = outcome;
    // A game given up counts the rows it validated, an ended one its last too.
    g.tries = outcome == Outcome::GivenUp ? m_modele.tour - 1 : m_modele.tour;
    // The time the clock shows at its last tick, as the end message says.
    g.seconds = SecondesHorloge(m_modele.DateDiff);
    g.assisted = m_partieAssistee;
    g.decodeur = m_decodeur;
    return g;
}

void Session::prendReglagesOrdinateur(Strength force, bool clesDuJoueur)
{
    m_force = force;
    m_clesDuJoueur = clesDuJoueur;
}

void Session::DemarrePartieOrdinateur()
{
    // Composing the code takes no game time; valideCode resets the start and runs the clock again.
    m_minuterie.stop();
    m_modele.InitPartie();
    m_decodeur = Decodeur::Ordinateur;
    m_etape = EtapeOrdinateur::Code;
    m_optionsPartie = CodeOptions { m_modele.sansTrous, m_modele.sansDoublons };
    m_partieAssistee = false;
    m_modele.tour = 0;
    m_modele.PartieTerminee = false;
    m_modele.partieEnCours = true;
    m_modele.DateDebut = enJours(m_horloge());
    m_modele.DateDiff = 0;
}

// Accepts a hole or a repeat even when the options forbid them, so the code can be composed in any
// order; codeComplet applies the options to the whole.
bool Session::poseCode(int position, int code)
{
    if (m_etape != EtapeOrdinateur::Code || position < 1 || position > std::min(m_modele.nbPions, kMaxPions)
        || code < 0 || code > m_modele.nbCouleurs)
        return false;
    m_modele.combinaison[std::size_t(position)] = code;
    previent([&](SessionListener &l) { l.codePose(position, code); });
    return true;
}

bool Session::codeComplet() const
{
    // The step is tested first because m_optionsPartie is read unchecked: DemarrePartieOrdinateur
    // fills it on entering this step, and it must stay filled until the code is taken.
    return m_etape == EtapeOrdinateur::Code
        && EspaceCodes(m_modele.nbPions, m_modele.nbCouleurs, *m_optionsPartie).permet(m_modele.combinaison);
}

bool Session::valideCode()
{
    if (!codeComplet())
        return false;
    m_etape = EtapeOrdinateur::Coup;
    m_modele.tour = 1;
    m_modele.DateDebut = enJours(m_horloge());
    m_modele.DateDiff = 0;
    m_minuterie.start();
    return true;
}

bool Session::OrdinateurJoue()
{
    if (m_etape != EtapeOrdinateur::Coup || !m_modele.partieEnCours)
        return false;
    // The solver sees the answers alone, never the code composed.
    const auto essai = NextGuess(question(), m_force, m_hasard);
    if (!essai)
        return false;
    for (int col = 1; col <= m_modele.nbPions; ++col)
        poseCoup(col, (*essai)[std::size_t(col)]);
    // Read at each guess, so a changed setting applies from the next row. In the Cles step a
    // further call returns false until RepondCles has answered this row.
    if (m_clesDuJoueur) {
        m_etape = EtapeOrdinateur::Cles;
        m_clesProposees.fill(0);
        return true;
    }
    poseCles(EvalueRangee(m_modele));
    return true;
}

bool Session::reponsePossible(Score s) const
{
    const int n = m_modele.nbPions;
    if (s.noirs < 0 || s.blancs < 0 || s.noirs + s.blancs > n)
        return false;
    HintQuery q = question();
    // Added to a copy of the query, so a refused answer leaves no trace. With 4 pegs, 3 blacks and
    // 1 white pass the range test above, yet no code gives them.
    q.answers.push_back(Answer { m_modele.coup, s });
    return CountConsistentCodes(q) > 0;
}

bool Session::RepondCles(Score s)
{
    if (m_etape != EtapeOrdinateur::Cles || !reponsePossible(s))
        return false;
    // EvalueRangee is not called on this path, so the try is copied to the board here, before
    // poseCles empties it.
    Rangee &r = m_modele.partie[std::size_t(m_modele.tour)];
    for (int col = 1; col <= m_modele.nbPions; ++col)
        r[std::size_t(col)] = m_modele.coup[std::size_t(col)];
    // Set before poseCles, which may end the game and put the step to Aucune; setting it
    // afterwards would undo that. It also refuses a second answer made while listeners are told.
    m_etape = EtapeOrdinateur::Coup;
    // The places the player filled are emptied; the answer is laid out as
    // the game lays out its own, blacks first.
    const int tour = m_modele.tour;
    for (int i = 1; i <= m_modele.nbPions; ++i)
        if (std::exchange(m_clesProposees[std::size_t(i)], 0) != 0)
            previent([&](SessionListener &l) { l.clePosee(tour, i, 0); });
    poseCles(s);
    return true;
}

bool Session::proposeCle(int place, int code)
{
    if (m_etape != EtapeOrdinateur::Cles || place < 1 || place > std::min(m_modele.nbPions, kMaxPions)
        || (code != 0 && code != kCleNoire && code != kCleBlanche))
        return false;
    // Kept apart from the board record, so the player can change or empty a place freely until
    // RepondCles commits the row.
    m_clesProposees[std::size_t(place)] = code;
    const int tour = m_modele.tour;
    previent([&](SessionListener &l) { l.clePosee(tour, place, code); });
    return true;
}

// Places count by colour, not by order: black, empty, white, black gives 2 blacks and 1 white.
Score Session::clesProposees() const
{
    Score s;
    for (int i = 1; i <= std::min(m_modele.nbPions, kMaxPions); ++i) {
        s.noirs += m_clesProposees[std::size_t(i)] == kCleNoire;
        s.blancs += m_clesProposees[std::size_t(i)] == kCleBlanche;
    }
    return s;
}

} // namespace cq
