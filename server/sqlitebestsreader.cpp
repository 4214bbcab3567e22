/*
 * Reads the best time and the best tries of one key through a prepared SQLite statement that is
 * kept between calls. The connection opens on the first read and closes when a step fails, so the
 * next read starts afresh. The query text comes from SqlScoreStore::bestsSql, and the column
 * numbers used in read depend on its order.
 */
#include "sqlitebestsreader.h"

#include "sqlscorestore.h"

#include <QFile>
#include <sqlite3.h>

namespace cq
{

SqliteBestsReader::SqliteBestsReader(const QString &file)
    : m_file(QFile::encodeName(file))
{
}

SqliteBestsReader::~SqliteBestsReader()
{
    close();
}

bool SqliteBestsReader::open()
{
    // One thread uses the connection: SQLite need not lock it.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    const bool opened = sqlite3_open_v2(m_file.constData(), &m_db, flags, nullptr) == SQLITE_OK
        && sqlite3_busy_timeout(m_db, 5000) == SQLITE_OK
        && sqlite3_prepare_v3(
               m_db, SqlScoreStore::bestsSql().constData(), -1, SQLITE_PREPARE_PERSISTENT, &m_bests, nullptr)
            == SQLITE_OK;
    // A failed open can still leave a handle, which holds the message and must be closed; the
    // message is read first because closing frees it.
    if (!opened) {
        qWarning("score store: %s", m_db ? sqlite3_errmsg(m_db) : "out of memory");
        close();
    }
    return opened;
}

void SqliteBestsReader::close()
{
    // The statement goes first, since sqlite3_close refuses a connection that still has one. Both
    // calls accept null, so this also cleans up after a half-finished open.
    sqlite3_finalize(m_bests);
    sqlite3_close(m_db);
    m_bests = nullptr;
    m_db = nullptr;
}

QString SqliteBestsReader::text(int column) const
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_bests, column)),
        sqlite3_column_bytes(m_bests, column));
}

bool SqliteBestsReader::read(const ScoreKey &key, BestPair &out)
{
    out = {};
    if (!m_db && !open())
        return false;
    const int values[] = { key.nbPions, key.nbCouleurs, int(key.doublons), int(key.trous) };
    for (int i = 0; i < 4; ++i)
        sqlite3_bind_int(m_bests, i + 1, values[i]);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(m_bests)) == SQLITE_ROW) {
        // The columns of bestsSql(): the criterion, then a BestScore in its order.
        BestScore best { text(1), text(2), text(3), sqlite3_column_int(m_bests, 4),
            sqlite3_column_int(m_bests, 5), text(6) };
        const int critere = sqlite3_column_int(m_bests, 0);
        (critere == int(Criterion::Time) ? out.time : out.tries) = std::move(best);
    }
    // Ends the read, so that the next call sees newer commits, and readies the statement for new
    // values.
    sqlite3_reset(m_bests);
    if (step == SQLITE_DONE)
        return true;
    qWarning("score store: %s", sqlite3_errmsg(m_db));
    close();
    return false;
}

} // namespace cq
