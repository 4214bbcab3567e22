#include "sqlitescorestore.h"

#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>

namespace cq
{

SqliteScoreStore::SqliteScoreStore(const QString &connectionName)
    : SqlScoreStore(QStringLiteral("QSQLITE"), connectionName)
{
}

std::unique_ptr<SqliteScoreStore> SqliteScoreStore::open(
    const QString &file, const QString &connectionName, QString *error)
{
    std::unique_ptr<SqliteScoreStore> store(new SqliteScoreStore(connectionName));
    store->database().setDatabaseName(file);
    // Writers from other threads wait for the lock instead of failing at once.
    store->database().setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!store->start(error))
        return nullptr;
    return store;
}

bool SqliteScoreStore::configure(QString *error)
{
    // WAL lets the score checks read while a result is written; FULL syncs every
    // commit, so a result that was answered survives a crash or a power cut.
    const char *pragmas[] = { "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL" };
    for (const char *pragma : pragmas) {
        QSqlQuery q(database());
        if (!q.exec(QLatin1String(pragma))) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool SqliteScoreStore::bests(const ScoreKey &key, BestPair &out)
{
    if (!m_reader)
        m_reader.emplace(database().databaseName());
    return m_reader->read(key, out);
}

SubmitOutcome SqliteScoreStore::submit(const Submission &s, const QString &date)
{
    // SQLite takes one writer at a time and makes the others poll for the lock
    // with growing sleeps; queueing the workers' writes here is fairer and far
    // quicker. Several processes on one file are not a supported setup.
    static QMutex writer;
    QMutexLocker lock(&writer);
    return SqlScoreStore::submit(s, date);
}

QStringList SqliteScoreStore::migrationBegin() const
{
    return { QStringLiteral("BEGIN IMMEDIATE") };
}

} // namespace cq
