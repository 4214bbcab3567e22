/*
 * Opens a score store on PostgreSQL from a URL. open() checks the address, copies its parts into
 * the connection held by the base class and returns the store only once start() has succeeded, so
 * every setting must be in place before that call. The overrides supply the steps peculiar to this
 * database.
 */
#include "postgresscorestore.h"

namespace cq
{

namespace
{

    // Any fixed number: it only has to be the same for every server of the game.
    constexpr int kMigrationLock = 86420001;

} // namespace

PostgresScoreStore::PostgresScoreStore(const QString &connectionName)
    : SqlScoreStore(QStringLiteral("QPSQL"), connectionName)
{
}

std::unique_ptr<PostgresScoreStore> PostgresScoreStore::open(
    const QUrl &address, const QString &connectionName, QString *error)
{
    // A path of "/scores" gives the name "scores"; no path gives an empty name, refused below.
    const QString name = address.path().mid(1);
    if (!address.isValid() || address.host().isEmpty() || name.isEmpty()) {
        *error = QStringLiteral("a PostgreSQL address reads postgresql://USER@HOST[:PORT]/DBNAME");
        return nullptr;
    }
    std::unique_ptr<PostgresScoreStore> store(new PostgresScoreStore(connectionName));
    QSqlDatabase &db = store->database();
    db.setHostName(address.host());
    db.setPort(address.port(5432));
    db.setDatabaseName(name);
    db.setUserName(address.userName());
    db.setPassword(address.password());
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (!store->start(error))
        return nullptr;
    return store;
}

bool PostgresScoreStore::configure(QString *)
{
    return true;
}

QStringList PostgresScoreStore::migrationBegin() const
{
    // The lock lasts until its transaction ends, so it must follow BEGIN; a second server waits
    // here for the first.
    return { QStringLiteral("BEGIN"),
        QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kMigrationLock) };
}

} // namespace cq
