#pragma once

#include "serverconfig.h"

#include <QStringList>
#include <QTextStream>

namespace cq
{

// The operator's command on the stored bests, on either database:
//   scores list [nbpions=N nbcouleurs=C doublons=D trous=T]
//   scores delete nbpions=N nbcouleurs=C doublons=D trous=T temps_nbcoups=R
// The keys and values are those of the game's requests; each listed best starts
// with the words that delete it, and its date, nickname and e-mail address are
// written as JSON strings, so that the line reads back whole. args start after
// "scores". Returns the exit code: 0 done, 1 nothing to delete or a database
// failure, 2 a bad command.
int runScoresCommand(const ServerConfig &config, const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace cq
