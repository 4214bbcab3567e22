#include "scorestore.h"

#include "postgresscorestore.h"
#include "sqlitescorestore.h"

#include <QDir>
#include <QUrl>

namespace cq
{

namespace
{

    const QString kSqlitePrefix = QStringLiteral("sqlite:");

} // namespace

std::unique_ptr<ScoreStore> openScoreStore(
    const QString &connection, const QString &baseDir, const QString &connectionName, QString *error)
{
    if (connection.startsWith(kSqlitePrefix)) {
        const QString file = connection.mid(kSqlitePrefix.size());
        if (file.isEmpty()) {
            *error = QStringLiteral("the SQLite address names no file");
            return nullptr;
        }
        return SqliteScoreStore::open(QDir(baseDir).absoluteFilePath(file), connectionName, error);
    }
    const QUrl url(connection, QUrl::StrictMode);
    if (url.scheme() == QLatin1String("postgresql") || url.scheme() == QLatin1String("postgres"))
        return PostgresScoreStore::open(url, connectionName, error);
    *error = QStringLiteral("the database address starts with neither sqlite: nor postgresql://");
    return nullptr;
}

QString describeDatabase(const QString &connection, const QString &baseDir)
{
    if (connection.startsWith(kSqlitePrefix))
        return QDir(baseDir).absoluteFilePath(connection.mid(kSqlitePrefix.size()));
    QUrl url(connection);
    url.setPassword(QString());
    return url.toString();
}

} // namespace cq
