#pragma once

#include "scorestore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <optional>

namespace cq
{

// The statements both databases share. A subclass opens the connection and
// says how a migration locks; every value reaches SQL as a bound parameter.
class SqlScoreStore : public ScoreStore
{
public:
    // The bests of one key: one row per criterion, its number first, then the
    // fields of BestScore in their order. Bound: nbpions, nbcouleurs, doublons, trous.
    static QByteArray bestsSql();

    ~SqlScoreStore() override;

    bool bests(const ScoreKey &key, BestPair &out) override;
    bool allBests(QList<KeyedBests> &out) override;
    SubmitOutcome submit(const Submission &s, const QString &date) override;
    RemoveOutcome remove(const ScoreKey &key, Criterion criterion) override;
    bool probeWrite(QString *error) override;

protected:
    SqlScoreStore(const QString &driver, const QString &connectionName);

    QSqlDatabase &database() { return m_db; }
    // Opens (or reopens) the connection, runs configure, migrates and prepares.
    bool start(QString *error);
    virtual bool configure(QString *error) = 0;
    virtual QStringList migrationBegin() const = 0;

private:
    bool prepareAll(QString *error);
    // Runs a prepared statement; after a failure the connection is reopened once
    // and the statement tried again, so a database restart heals by itself.
    bool execWithRetry(std::optional<QSqlQuery> &query, const QVariantList &values);
    void dropStatements();

    QString m_connectionName;
    QSqlDatabase m_db;
    std::optional<QSqlQuery> m_bests;
    std::optional<QSqlQuery> m_all;
    std::optional<QSqlQuery> m_submitTime;
    std::optional<QSqlQuery> m_submitTries;
    std::optional<QSqlQuery> m_remove;
};

} // namespace cq
