#include "game/scoring.h"

namespace cq
{

namespace
{

    constexpr int kDejaPris = -1;

    // A white peg takes the first code peg of that value that is still free and that its
    // own column will not claim as black later on.
    bool prendBlanc(Code &travail, const Code &coup, int n, int i)
    {
        for (int j = 1; j <= n; ++j) {
            if (travail[j] == coup[i] && travail[j] != coup[j]) {
                travail[j] = kDejaPris;
                return true;
            }
        }
        return false;
    }

    Score compte(Code &travail, const Code &coup, int n)
    {
        Score s;
        for (int i = 1; i <= n; ++i) {
            if (travail[i] == coup[i]) {
                ++s.noirs;
                travail[i] = kDejaPris;
            } else if (prendBlanc(travail, coup, n, i)) {
                ++s.blancs;
            }
        }
        return s;
    }

} // namespace

Score CompteNoirsBlancs(const Code &combinaison, const Code &coup, int nbPions)
{
    Code travail = combinaison;
    return compte(travail, coup, pionsBornes(nbPions));
}

Score EvalueRangee(GameModel &m)
{
    const int n = pionsBornes(m.nbPions);
    m.newCombinaison = m.combinaison;
    if (m.tour >= 1 && m.tour <= kMaxRangees) {
        for (int i = 1; i <= n; ++i)
            m.partie[m.tour][i] = m.coup[i];
    }
    return compte(m.newCombinaison, m.coup, n);
}

int CodeCle(int i, Score s)
{
    return i <= s.noirs ? kCleNoire : kCleBlanche;
}

Suite SuiteApres(const GameModel &m, Score s)
{
    if (s.noirs == m.nbPions)
        return Suite::Gagne;
    // A row beyond the last cannot exist on the board: it ends the game as the last one does.
    if (m.tour >= m.nbRangees)
        return Suite::Perdu;
    return Suite::RangeeSuivante;
}

void EnregistreCles(Rangee &r, int nbPions, Score s)
{
    const int n = pionsBornes(nbPions);
    for (int i = 1; i <= n; ++i) {
        const int code = i <= s.noirs + s.blancs ? CodeCle(i, s) : kTrou;
        r[n + i] = code;
    }
}

} // namespace cq
