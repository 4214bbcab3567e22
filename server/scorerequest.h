#pragma once

#include "online/freetext.h"
#include "online/protocole.h"
#include "querydecoder.h"

#include <QString>
#include <optional>

namespace cq
{

// The two things a best is kept for; the values are the protocol's.
enum class Criterion { Time = 0, Tries = 1 };

// A category with its two options: the unit a best score belongs to.
struct ScoreKey {
    int nbPions = 0;
    int nbCouleurs = 0;
    bool doublons = false; // repeated colours allowed
    bool trous = false; // empty holes allowed
    friend bool operator==(const ScoreKey &, const ScoreKey &) = default;
};

// A won game as the score check names it.
struct ScoreCheck {
    ScoreKey key;
    int nbCoups = 0;
    int temps = 0;
};

struct BestRequest {
    ScoreKey key;
    Criterion criterion = Criterion::Time;
};

// A result sent by the score dialog, every value already checked.
struct Submission {
    ScoreKey key;
    Criterion criterion = Criterion::Time;
    QString pseudo; // trimmed
    QString email; // trimmed, possibly empty
    int temps = 0;
    int nbCoups = 0;
    QString partie;
};

inline constexpr int kMaxSeconds = 24 * 3600;

// The value of one of the protocol's keys.
std::optional<QString> queryValue(const QueryValues &q, CleRequete key);

// The rows of the board for a category, 0 when (nbPions, nbCouleurs) is not one of the six.
int rowsOfCategory(int nbPions, int nbCouleurs);

// Each parser takes exactly its request's keys; any missing, extra or
// out-of-range value gives nullopt. The record text is only checked for its
// characters here: proving the game is recordcheck's job.
std::optional<ScoreCheck> parseScoreCheck(const QueryValues &q);
std::optional<ScoreKey> parseCategory(const QueryValues &q);
std::optional<BestRequest> parseBestRequest(const QueryValues &q);
std::optional<Submission> parseSubmission(const QueryValues &q);

} // namespace cq
