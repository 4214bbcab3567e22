/*
 * Keeps the best result per key and criterion in one SQL table, through statements prepared once
 * per connection. start opens the connection, configures it, migrates the schema and prepares the
 * statements; the queries and changes on best_scores then go through execWithRetry, which calls
 * start again after a failure. The rule that only a better result replaces a stored one lives in
 * the SQL itself, so submit learns the outcome from the number of rows changed.
 */
#include "sqlscorestore.h"

#include "migrations.h"

#include <QSqlError>
#include <QVariant>
#include <algorithm>

namespace cq
{

namespace
{

    const QString kColumns = QStringLiteral("critere, pseudo, email, date_score, temps, nbcoups, partie");

    // The column name becomes part of the SQL text, as a placeholder cannot stand for a name, so
    // pass only fixed names. With "temps" and a stored 95, a new 95 changes no row, while 94
    // replaces the whole row, nbcoups included.
    QString upsertSql(const char *column)
    {
        // The WHERE of the conflict branch is the whole "strictly better" rule: an
        // equal result leaves the stored best alone, and two servers racing on the
        // same key still end with the better one.
        return QStringLiteral(
            "INSERT INTO best_scores (nbpions, nbcouleurs, doublons, trous, critere, pseudo, email,"
            " date_score, temps, nbcoups, partie) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (nbpions, nbcouleurs, doublons, trous, critere) DO UPDATE SET"
            " pseudo = excluded.pseudo, email = excluded.email, date_score = excluded.date_score,"
            " temps = excluded.temps, nbcoups = excluded.nbcoups, partie = excluded.partie"
            " WHERE excluded.%1 < best_scores.%1")
            .arg(QLatin1String(column));
    }

    // The order must match the first four placeholders of each statement that takes a key.
    QVariantList keyValues(const ScoreKey &k)
    {
        return { k.nbPions, k.nbCouleurs, int(k.doublons), int(k.trous) };
    }

    // Columns from "critere" on, as kColumns lists them, starting at index first.
    BestScore readBest(const QSqlQuery &q, int first)
    {
        // The criterion itself sits at first and is left to the caller. With first = 4, as in
        // allBests, pseudo is column 5 and partie column 10.
        return BestScore { q.value(first + 1).toString(), q.value(first + 2).toString(),
            q.value(first + 3).toString(), q.value(first + 4).toInt(), q.value(first + 5).toInt(),
            q.value(first + 6).toString() };
    }

    // A null QString binds as SQL NULL; an empty e-mail address is text all the same.
    QString notNull(const QString &text)
    {
        return text.isNull() ? QStringLiteral("") : text;
    }

    void place(BestPair &pair, int critere, BestScore best)
    {
        if (critere == int(Criterion::Time))
            pair.time = std::move(best);
        else if (critere == int(Criterion::Tries))
            pair.tries = std::move(best);
    }

} // namespace

QByteArray SqlScoreStore::bestsSql()
{
    static const QByteArray sql
        = QStringLiteral("SELECT %1 FROM best_scores WHERE nbpions = ? AND nbcouleurs = ?"
                         " AND doublons = ? AND trous = ?")
              .arg(kColumns)
              .toLatin1();
    return sql;
}

SqlScoreStore::SqlScoreStore(const QString &driver, const QString &connectionName)
    : m_connectionName(connectionName)
    , m_db(QSqlDatabase::addDatabase(driver, connectionName))
{
}

SqlScoreStore::~SqlScoreStore()
{
    // Qt wants no query or handle left on a connection when it is removed, so the statements go
    // first, then this object's own handle, then the name.
    dropStatements();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void SqlScoreStore::dropStatements()
{
    m_bests.reset();
    m_all.reset();
    m_submitTime.reset();
    m_submitTries.reset();
    m_remove.reset();
}

bool SqlScoreStore::start(QString *error)
{
    dropStatements();
    m_db.close();
    if (!m_db.open()) {
        *error = m_db.lastError().text();
        return false;
    }
    // The order matters: the statements can only be prepared once the migration has made their
    // tables. The first step that fails stops the chain and leaves its message in error.
    return configure(error) && migrate(m_db, migrationBegin(), error) && prepareAll(error);
}

bool SqlScoreStore::prepareAll(QString *error)
{
    const std::pair<std::optional<QSqlQuery> *, QString> statements[] = {
        { &m_bests, QString::fromLatin1(bestsSql()) },
        { &m_all,
            QStringLiteral("SELECT nbpions, nbcouleurs, doublons, trous, %1 FROM best_scores")
                .arg(kColumns) },
        { &m_submitTime, upsertSql("temps") },
        { &m_submitTries, upsertSql("nbcoups") },
        { &m_remove,
            QStringLiteral("DELETE FROM best_scores WHERE nbpions = ? AND nbcouleurs = ? AND doublons = ? "
                           "AND trous = ? AND critere = ?") },
    };
    for (const auto &[query, sql] : statements) {
        // Replaces any query of an earlier connection. Results are read once from start to end, so
        // forward-only mode spares the driver from caching rows.
        query->emplace(m_db);
        (*query)->setForwardOnly(true);
        if (!(*query)->prepare(sql)) {
            *error = (*query)->lastError().text();
            return false;
        }
    }
    return true;
}

// Takes the optional itself, not the query inside it, because start destroys the queries and
// builds new ones: the second attempt must see the new one. A failed first attempt, whatever its
// cause, reopens the database; a second failure returns false. Repeating a write is harmless,
// since an upsert still needs a strictly better result and a delete finds nothing more to remove.
bool SqlScoreStore::execWithRetry(std::optional<QSqlQuery> &query, const QVariantList &values)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (query) {
            for (int i = 0; i < values.size(); ++i)
                query->bindValue(i, values[i]);
            if (query->exec())
                return true;
            qWarning("score store: %s", qPrintable(query->lastError().text()));
        }
        QString error;
        if (attempt == 0 && !start(&error))
            qWarning("score store: reopening failed: %s", qPrintable(error));
    }
    return false;
}

bool SqlScoreStore::bests(const ScoreKey &key, BestPair &out)
{
    out = {};
    if (!execWithRetry(m_bests, keyValues(key)))
        return false;
    while (m_bests->next())
        place(out, m_bests->value(0).toInt(), readBest(*m_bests, 0));
    // Releases the result and its read lock but keeps the statement prepared for the next call.
    m_bests->finish();
    return true;
}

bool SqlScoreStore::allBests(QList<KeyedBests> &out)
{
    out.clear();
    if (!execWithRetry(m_all, {}))
        return false;
    while (m_all->next()) {
        const ScoreKey key { m_all->value(0).toInt(), m_all->value(1).toInt(), m_all->value(2).toInt() != 0,
            m_all->value(3).toInt() != 0 };
        // The query has no ORDER BY, so the two criteria of a key may arrive far apart; each row
        // therefore searches all the keys gathered so far.
        auto it = std::find_if(out.begin(), out.end(), [&](const KeyedBests &k) { return k.key == key; });
        if (it == out.end())
            it = out.insert(out.end(), KeyedBests { key, {} });
        place(it->bests, m_all->value(4).toInt(), readBest(*m_all, 4));
    }
    m_all->finish();
    return true;
}

SubmitOutcome SqlScoreStore::submit(const Submission &s, const QString &date)
{
    auto &query = s.criterion == Criterion::Time ? m_submitTime : m_submitTries;
    QVariantList values = keyValues(s.key);
    values << int(s.criterion) << notNull(s.pseudo) << notNull(s.email) << notNull(date) << s.temps
           << s.nbCoups << notNull(s.partie);
    if (!execWithRetry(query, values))
        return SubmitOutcome::Failed;
    // Zero rows means that the conflict branch refused the result because the stored one is as
    // good or better. The count is read before finish ends the query.
    const bool stored = query->numRowsAffected() > 0;
    query->finish();
    return stored ? SubmitOutcome::Stored : SubmitOutcome::Kept;
}

RemoveOutcome SqlScoreStore::remove(const ScoreKey &key, Criterion criterion)
{
    if (!execWithRetry(m_remove, keyValues(key) << int(criterion)))
        return RemoveOutcome::Failed;
    const bool removed = m_remove->numRowsAffected() > 0;
    m_remove->finish();
    return removed ? RemoveOutcome::Removed : RemoveOutcome::NothingStored;
}

bool SqlScoreStore::probeWrite(QString *error)
{
    QSqlQuery q(m_db);
    const bool begun = m_db.transaction();
    // Tries a real insert, which a read-only file or a missing right would refuse, and rolls it
    // back below so that the -1 never stays.
    const bool written = begun && q.exec(QStringLiteral("INSERT INTO schema_version (version) VALUES (-1)"));
    // The message is taken before the rollback, from the connection if the transaction did not
    // begin and from the query otherwise.
    if (!written)
        *error = (begun ? q.lastError() : m_db.lastError()).text();
    if (begun)
        m_db.rollback();
    return written;
}

} // namespace cq
