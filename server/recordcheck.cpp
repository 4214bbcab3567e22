/*
 * Replays a recorded game to decide whether it really was won on the row claimed.
 * recordProvesWin() reads the text into a fresh model, checks the secret code against the options,
 * then scores each played row again and compares the result with the pegs in the record. Cells and
 * rows count from 1.
 */
#include "recordcheck.h"

#include "game/gamemodel.h"
#include "game/scoring.h"
#include "online/recordtext.h"

#include <algorithm>

namespace cq
{

namespace
{

    bool codeObeysOptions(const GameModel &m, const ScoreKey &key)
    {
        const auto first = m.combinaison.begin() + 1;
        const auto last = first + m.nbPions;
        // A hole is 0, so the lower bound drops to 0 only when holes are allowed.
        const bool inRange = std::all_of(
            first, last, [&](int v) { return v >= (key.trous ? 0 : 1) && v <= key.nbCouleurs; });
        bool distinct = true;
        for (int p = 1; p <= m.nbPions && p < kMaxPions + 1; ++p) {
            // Compares each pair once. Holes count too: without repeated colours, a code with two
            // holes is refused.
            for (int q = 1; q < p; ++q)
                distinct = distinct && m.combinaison[p] != m.combinaison[q];
        }
        return inRange && (key.doublons || distinct);
    }

    // The try of a played row may leave holes whatever the options: an empty cell is a valid play.
    bool rowMatchesScoring(const GameModel &m, int r, int nbCouleurs, Score &score)
    {
        const Rangee &row = m.partie[r];
        Code coup {};
        for (int i = 1; i <= m.nbPions; ++i) {
            if (row[i] < 0 || row[i] > nbCouleurs)
                return false;
            coup[i] = row[i];
        }
        score = CompteNoirsBlancs(m.combinaison, coup, m.nbPions);
        // The pegs are worked out on a copy and the whole row is compared, so one differing peg
        // refuses the record.
        Rangee expected = row;
        EnregistreCles(expected, m.nbPions, score);
        return expected == row;
    }

    bool rowIsEmpty(const Rangee &row)
    {
        // Looks at the whole row, beyond the nbPions cells of the try, so stray pegs after the win
        // are found too.
        return std::all_of(row.begin(), row.end(), [](int v) { return v == kTrou; });
    }

} // namespace

bool recordProvesWin(std::string_view partie, const ScoreKey &key, int nbCoups)
{
    GameModel m;
    m.nbPions = key.nbPions;
    m.nbCouleurs = key.nbCouleurs;
    m.nbRangees = nbRangeesPour(key.nbPions);
    m.InitPartie();
    if (nbCoups < 1 || nbCoups > m.nbRangees || !LitTextePartie(partie, m.nbRangees, m))
        return false;
    if (!codeObeysOptions(m, key))
        return false;
    for (int r = 1; r <= m.nbRangees; ++r) {
        Score score;
        // With nbCoups 4, rows 1 to 3 must not have all pegs black, row 4 must, and the rows from
        // 5 on must be empty.
        if (r > nbCoups) {
            if (!rowIsEmpty(m.partie[r]))
                return false;
        } else if (!rowMatchesScoring(m, r, key.nbCouleurs, score)
            || (score.noirs == m.nbPions) != (r == nbCoups)) {
            return false;
        }
    }
    return true;
}

} // namespace cq
