#pragma once

#include "scorestore.h"

#include <QByteArray>

struct sqlite3;
struct sqlite3_stmt;

namespace cq
{

// The bests of one key, read through SQLite's own interface on a read-only
// connection of their own. Every score check and best score request reads them,
// and Qt's SQL layer costs more than the query itself (it describes every
// column again on each run): this one read takes the short way, at twice the
// requests a second. Writes and the rest go through the SQL store.
class SqliteBestsReader
{
public:
    explicit SqliteBestsReader(const QString &file);
    ~SqliteBestsReader();
    SqliteBestsReader(const SqliteBestsReader &) = delete;
    SqliteBestsReader &operator=(const SqliteBestsReader &) = delete;

    // false when the database could not be read; the next call opens it again.
    bool read(const ScoreKey &key, BestPair &out);

private:
    bool open();
    void close();
    QString text(int column) const;

    QByteArray m_file;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_bests = nullptr;
};

} // namespace cq
