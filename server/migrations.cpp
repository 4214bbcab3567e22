/*
 * Brings a database to the newest schema. migrate() opens the transaction, creates the version
 * table if needed, makes sure it holds a row, then runs the steps numbered above the stored
 * version. Everything up to COMMIT stands or falls together: a failure on the way leads to
 * ROLLBACK.
 */
#include "migrations.h"

#include <QSqlError>
#include <QSqlQuery>

namespace cq
{

namespace
{

    bool run(QSqlDatabase &db, const QString &sql, QString *error)
    {
        QSqlQuery q(db);
        if (q.exec(sql))
            return true;
        *error = q.lastError().text();
        return false;
    }

    int currentVersion(QSqlDatabase &db)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next())
            return 0;
        return q.value(0).toInt();
    }

    // A new version table is empty, and the UPDATE that records a step would change nothing there;
    // a row with 0 gives it something to change and sorts before step 1.
    bool ensureVersionRow(QSqlDatabase &db, QString *error)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM schema_version")) || !q.next()) {
            *error = q.lastError().text();
            return false;
        }
        if (q.value(0).toInt() > 0)
            return true;
        return run(db, QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"), error);
    }

    bool applyPending(QSqlDatabase &db, QString *error)
    {
        const int from = currentVersion(db);
        for (const Migration &m : migrations()) {
            // A database at 0 runs step 1 and ends at 1; on the next start step 1 is skipped here.
            if (m.version <= from)
                continue;
            for (const QString &sql : m.statements) {
                if (!run(db, sql, error))
                    return false;
            }
            // Recorded in the same transaction as the step's statements, so the number and the
            // tables cannot disagree.
            const QString bump = QStringLiteral("UPDATE schema_version SET version = %1").arg(m.version);
            if (!run(db, bump, error))
                return false;
        }
        return true;
    }

} // namespace

// Keep the steps in ascending order: applyPending() takes them as listed, and with 3 before 2 it
// would store 2 last and run 3 again at the next start.
const QList<Migration> &migrations()
{
    // Integer columns and TEXT only: the same statements serve SQLite and PostgreSQL.
    static const QList<Migration> steps {
        { 1,
            { QStringLiteral("CREATE TABLE best_scores ("
                             " nbpions INTEGER NOT NULL, nbcouleurs INTEGER NOT NULL,"
                             " doublons INTEGER NOT NULL, trous INTEGER NOT NULL, critere INTEGER NOT NULL,"
                             " pseudo TEXT NOT NULL, email TEXT NOT NULL, date_score TEXT NOT NULL,"
                             " temps INTEGER NOT NULL, nbcoups INTEGER NOT NULL, partie TEXT NOT NULL,"
                             " PRIMARY KEY (nbpions, nbcouleurs, doublons, trous, critere))") } },
    };
    return steps;
}

bool migrate(QSqlDatabase &db, const QStringList &beginSql, QString *error)
{
    bool ok = true;
    // After a failure the remaining statements are skipped, so the error text stays that of the
    // first one.
    for (const QString &sql : beginSql)
        ok = ok && run(db, sql, error);
    ok = ok
        && run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"),
            error);
    ok = ok && ensureVersionRow(db, error) && applyPending(db, error);
    if (ok && run(db, QStringLiteral("COMMIT"), error))
        return true;
    // A failing ROLLBACK writes its text here, leaving the caller the reason for the original
    // failure.
    QString ignored;
    run(db, QStringLiteral("ROLLBACK"), &ignored);
    return false;
}

} // namespace cq
