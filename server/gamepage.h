#pragma once

#include "scorestore.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace cq
{

// The board of a stored best as an inline SVG in the game's colours: the code
// at the top, then the rows played with their key pegs, the first at the
// bottom as on the game's board. Each row, and the code, has a text for
// screen readers. Drawn only from a record the game's own reader takes with
// the best's tries; nullopt otherwise.
std::optional<QString> plateauDessine(const BestScore &best, const ScoreKey &key, int indexLangue);

// The page of one best's game, in a language (1..5): the category, the
// options, the result, the player and the day, and the board drawn, or word
// that it cannot be drawn, or that there is no best yet.
QByteArray pagePartieDessinee(
    int indexLangue, const ScoreKey &key, Criterion criterion, const std::optional<BestScore> &best);

} // namespace cq
