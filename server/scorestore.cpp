#include "scorestore.h"

#include "postgresscorestore.h"
#include "sqlitescorestore.h"

#include <QDir>
#include <QUrl>

namespace cq
{

std::unique_ptr<ScoreStore> openScoreStore(
    const QString &connection, const QString &baseDir, const QString &connectionName, QString *error)
{
    const QString sqlitePrefix = QStringLiteral("sqlite:");
    if (connection.startsWith(sqlitePrefix)) {
        const QString file = connection.mid(sqlitePrefix.size());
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

} // namespace cq
