#pragma once

#include "scorerequest.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace cq
{

// A stored best: who, when, and the game that proves it.
struct BestScore {
    QString pseudo;
    QString email;
    QString date; // UTC, "yyyy-MM-dd HH:mm:ss"
    int temps = 0;
    int nbCoups = 0;
    QString partie;
};

// The best of both criteria of one category and option set.
struct BestPair {
    std::optional<BestScore> time;
    std::optional<BestScore> tries;
};

struct KeyedBests {
    ScoreKey key;
    BestPair bests;
};

enum class SubmitOutcome { Stored, Kept, Failed };
enum class RemoveOutcome { Removed, NothingStored, Failed };

// The only state of the server. Each instance is one connection, used by one
// thread; several servers may share one database.
class ScoreStore
{
public:
    virtual ~ScoreStore() = default;

    // false when the database could not be read; out is then unspecified.
    virtual bool bests(const ScoreKey &key, BestPair &out) = 0;
    virtual bool allBests(QList<KeyedBests> &out) = 0;
    // Stores the result when nothing is stored for its key and criterion, or when
    // it is strictly better than what is; the decision is one atomic statement.
    virtual SubmitOutcome submit(const Submission &s, const QString &date) = 0;
    // The operator's way to take a forged best away.
    virtual RemoveOutcome remove(const ScoreKey &key, Criterion criterion) = 0;
    // Writes in a transaction that is rolled back: false with the reason when
    // the database can be read but not written.
    virtual bool probeWrite(QString *error) = 0;
};

// "sqlite:FILE" (a relative FILE is taken from baseDir) or
// "postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME". Opens, migrates, or
// returns nullptr with the reason in error. connectionName must be unique per thread.
std::unique_ptr<ScoreStore> openScoreStore(
    const QString &connection, const QString &baseDir, const QString &connectionName, QString *error);

// The database an address names, for messages: the SQLite file's full path, or
// the PostgreSQL address without its password.
QString describeDatabase(const QString &connection, const QString &baseDir);

} // namespace cq
