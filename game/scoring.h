#pragma once

#include "game/gamemodel.h"

namespace cq
{

struct Score {
    int noirs = 0;
    int blancs = 0;
    bool operator==(const Score &) const = default;
};

// Black and white key pegs of a try against the code, positions 1..nbPions.
Score CompteNoirsBlancs(const Code &combinaison, const Code &coup, int nbPions);

// Copies the code into the work copy and the try into row tour of the board record, then counts.
Score EvalueRangee(GameModel &m);

// Key peg i of a row (from 1): every black before every white.
int CodeCle(int i, Score s);

enum class Suite { Gagne, Perdu, RangeeSuivante };

// What follows a scored row; a win on the last row is a win.
Suite SuiteApres(const GameModel &m, Score s);

// Key cells nbPions+1..2*nbPions of a row: blacks, then whites, then empty places.
void EnregistreCles(Rangee &r, int nbPions, Score s);

} // namespace cq
