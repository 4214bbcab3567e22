#pragma once

#include "game/codeoptions.h"
#include "game/finishedgame.h"
#include "game/gamemodel.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace cq
{

// Games are filed by category and code options; assisted games apart, and the
// computer's games (the player composing the code) apart from the player's.
struct Filing {
    int indexJeu = kIndexJeuParDefaut;
    CodeOptions options;
    bool assisted = false;
    Decodeur decodeur = Decodeur::Joueur;
    bool operator==(const Filing &) const = default;
};

struct FilingRecords {
    Filing filing;
    int games = 0;
    int wins = 0;
    // Of the won games; empty without a win.
    std::optional<int> bestSeconds;
    std::optional<int> bestTries;
    std::optional<double> averageTries;
    // Won games by their number of tries (index 1..15), for the bar chart.
    std::array<int, kMaxRangees + 1> winsByTries {};
    bool operator==(const FilingRecords &) const = default;
};

class MagasinRecords;

// Every finished game of this player, in a small SQLite file opened on first
// use. Each game is written in one transaction, so a kill or a power cut
// leaves it either recorded or not. A file that is not ours or is damaged is
// renamed aside (".damaged", then ".damaged.1"...) with one line on standard
// error, and a fresh one started: the records are worth less than a game
// that refuses to record. The database library is loaded with the first use;
// without it no game is recorded and no record shows.
class RecordsStore
{
public:
    explicit RecordsStore(const QString &path);
    ~RecordsStore();
    RecordsStore(const RecordsStore &) = delete;
    RecordsStore &operator=(const RecordsStore &) = delete;

    // False when the game is none a board can end with, or the file cannot be written.
    bool record(const FinishedGame &g);
    // Every filing holding a game: the player's, then the computer's; each by
    // category, then options, unassisted first.
    std::vector<FilingRecords> records();

private:
    MagasinRecords *magasin();

    QString m_path;
    std::unique_ptr<MagasinRecords> m_magasin;
};

// The usual place: "CQRoyale-records.sqlite" in the user's data folder.
QString cheminRecordsParDefaut();

} // namespace cq
