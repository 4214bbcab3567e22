#pragma once

#include "sqlitebestsreader.h"
#include "sqlscorestore.h"

namespace cq
{

// The embedded database: one file beside the server, created on first start.
class SqliteScoreStore final : public SqlScoreStore
{
public:
    static std::unique_ptr<SqliteScoreStore> open(
        const QString &file, const QString &connectionName, QString *error);

    bool bests(const ScoreKey &key, BestPair &out) override;
    SubmitOutcome submit(const Submission &s, const QString &date) override;

protected:
    bool configure(QString *error) override;
    QStringList migrationBegin() const override;

private:
    explicit SqliteScoreStore(const QString &connectionName);

    std::optional<SqliteBestsReader> m_reader;
};

} // namespace cq
