#pragma once

#include "game/codeoptions.h"
#include "game/finishedgame.h"
#include "game/gamemodel.h"
#include "game/scoring.h"
#include "game/solver.h"

#include <QDateTime>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

namespace cq
{

class RandomSource;

// A board read from a file or a record: its rows, its code, and its clock's time in days.
struct PlateauLu {
    GameModel modele;
    double temps = 0;
};

// The four switches of the options panel, in its order.
enum class Option { SansTrous = 1, SansDoublons, SansSon, PionsLuxe };

// Where the computer's game stands: the player composes the code, the
// computer plays its row, or the player gives that row's key pegs.
enum class EtapeOrdinateur { Aucune, Code, Coup, Cles };

// What a session tells those who show it, in the middle of its step and in
// the order the player sees it. A listener may let events run (and the
// player's clock with them) while it shows a step.
class SessionListener
{
public:
    virtual ~SessionListener() = default;
    // A peg of the new code lands on its cell: drawn, or composed by the player.
    virtual void codePose(int /*position*/, int /*code*/) { }
    // A cell of the current row now holds this code (0: emptied).
    virtual void coupPose(int /*colonne*/, int /*code*/) { }
    // Key peg i (from 1) of the row just scored.
    virtual void clePosee(int /*rangee*/, int /*i*/, int /*code*/) { }
    // The row was scored and the next one, tour, is open.
    virtual void rangeeSuivante() { }
    // The game ends with this result, before the board's state is cleared.
    virtual void partieTerminee(const FinishedGame & /*bilan*/) { }
    // No game runs any more: the clock has stopped, the code may be shown.
    virtual void partieArretee() { }
    // The clock's time changed.
    virtual void compteurChange() { }
};

// A game's whole life, apart from any window: the model, the category and the
// options, the clock, the code drawn, the rows scored, the end. Its listeners
// show what changed; the settings file and the records read and keep it.
class Session
{
public:
    // The clock and the random source are the game's own, given by its world.
    Session(std::function<QDateTime()> horloge, RandomSource &hasard);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    void ecoute(SessionListener *listener);
    void ignore(SessionListener *listener);

    const GameModel &modele() const { return m_modele; }

    // --- the category and the options
    // Takes the sizes of the chosen category and empties the board.
    void prendCategorieChoisie();
    // The game choice panel's choice, taken on its OK (prendCategorieChoisie).
    void choisitCategorie(int indexJeu);
    // The category of the board that is built, before the choice panel opened.
    void retientCategorie() { m_modele.OldindexJeu = m_modele.indexJeu; }
    bool categorieChangee() const { return m_modele.indexJeu != m_modele.OldindexJeu; }
    bool option(Option o) const;
    void basculeOption(Option o);
    void metOption(Option o, bool valeur)
    {
        if (option(o) != valeur)
            basculeOption(o);
    }
    void prendOptionsCode(CodeOptions options);
    // Those the code of the game was drawn with; nothing for a stored game that never said.
    const std::optional<CodeOptions> &optionsPartie() const { return m_optionsPartie; }
    bool partieAssistee() const { return m_partieAssistee; }
    // What the game's extra settings remember of a stored game.
    void prendExtras(bool assistee, const std::optional<CodeOptions> &options);

    // --- the computer breaking the player's code
    // How hard it thinks, and whether the player gives the key pegs of its rows.
    void prendReglagesOrdinateur(Strength force, bool clesDuJoueur);
    Strength force() const { return m_force; }
    bool clesDuJoueur() const { return m_clesDuJoueur; }
    Decodeur decodeur() const { return m_decodeur; }
    EtapeOrdinateur etapeOrdinateur() const { return m_etape; }
    // A game of the computer's: the board is emptied and the player composes
    // the code; the clock waits for it.
    void DemarrePartieOrdinateur();
    // A peg of the code being composed (0: emptied); false when it has no place.
    bool poseCode(int position, int code);
    // The code composed follows the options (holes, repeats).
    bool codeComplet() const;
    // Takes the code composed: row 1 opens, the clock starts. False when the
    // code breaks the options.
    bool valideCode();
    // The computer puts its next guess on the current row; with the game's key
    // pegs the row is scored at once. False when it has no row to play.
    bool OrdinateurJoue();
    // The player's key pegs for the computer's row. False, and nothing changes,
    // when no code gives them together with the earlier rows' answers.
    bool RepondCles(Score s);
    // A key peg the player puts on the computer's row (kCleNoire, kCleBlanche,
    // 0 to empty it); false outside that step or beyond the row.
    bool proposeCle(int place, int code);
    // The key pegs put so far, black and white counted.
    Score clesProposees() const;
    const Code &clesPosees() const { return m_clesProposees; }
    // Answers the computer's row with the key pegs put on it.
    bool RepondClesProposees() { return RepondCles(clesProposees()); }
    // Whether some code gives this answer to the current row together with the
    // earlier ones.
    bool reponsePossible(Score s) const;

    // --- what the settings file keeps
    // The language and the window's place are the window's; the rest is the session's.
    void prendReglages(int indexJeu, int nbPions, int nbCouleurs, bool sansTrous, bool sansDoublons,
        bool sansSon, bool PionsLuxe, bool partieEnCours, int tour);
    // Forgets a stored game the game could never have written.
    void oubliePartieStockee();
    // Puts a stored board into the model; the clock goes on from its time.
    void RestaurePartie(const PlateauLu &lu);
    // The rows and the code of another player's game, shown on this board:
    // no game runs.
    void RestaurePartieAutreJoueur(const GameModel &lu);

    // --- a game's life
    void InitPartie();
    // A new game with a new code, or the stored game resumed from partieStockee.
    void DemarrePartie(bool reprise, const PlateauLu *partieStockee = nullptr);
    // Stops the game and the clock; a game given up goes to the records first.
    void FinPartie();
    void abandonne();
    // The row the game is on, set from outside (a benchmark's climb).
    void prendTour(int tour) { m_modele.tour = tour; }
    // The selected colour of the palette (0: none).
    void choisitCouleur(int couleur);
    // A cell of the current row takes a colour (0: emptied).
    void poseCoup(int colonne, int code);
    // Scores the current row: the next row, or the end of the game. The
    // computer's rows are scored by the computer's game alone.
    void EvalueCoup();
    // The clock's tick.
    void TimerCompteurTimer();
    bool compteurActif() const { return m_minuterie.isActive(); }
    // A code that fits every answer so far, put on the current row; false
    // when the game has none to give.
    bool Indice(RandomSource &hasard);
    // The result of the game that ends now.
    FinishedGame bilan(Outcome outcome) const;

private:
    template<typename F> void previent(F &&f)
    {
        // A listener may leave in the middle: the list is copied.
        const std::vector<SessionListener *> listeners = m_listeners;
        for (SessionListener *l : listeners)
            f(*l);
    }
    void nouvellePartie();
    void termineParLesRangees(Suite issue);
    // The key pegs of the current row, once its cells are on the record.
    void poseCles(Score s);
    HintQuery question() const;

    GameModel m_modele;
    std::optional<CodeOptions> m_optionsPartie;
    bool m_partieAssistee = false;
    Decodeur m_decodeur = Decodeur::Joueur;
    EtapeOrdinateur m_etape = EtapeOrdinateur::Aucune;
    Strength m_force = Strength::Medium;
    // The key pegs the player puts on the computer's row, by place.
    Code m_clesProposees {};
    bool m_clesDuJoueur = false;
    std::function<QDateTime()> m_horloge;
    RandomSource &m_hasard;
    QTimer m_minuterie;
    std::vector<SessionListener *> m_listeners;
};

} // namespace cq
