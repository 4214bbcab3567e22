#pragma once

#include "server/scorerequest.h"
#include "server/scorestore.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace cq::test
{

// A record text built by the game's own model and scoring from a code and the
// tries played, so every key peg is what the game would have shown.
std::string recordOf(int nbPions, const std::vector<int> &code, const std::vector<std::vector<int>> &tries);

// A game of the key's category won on row `tries`: code 1..n, wrong rows first.
std::string wonRecord(const ScoreKey &key, int tries);

// The best line read the way the game reads it: pieces split on "<br>", each
// giving the text after its first "=".
QStringList readBestLine(const QString &line);

// The first line of a page that holds text.
QString lineWith(const QByteArray &page, const QString &text);

// A store on a database of its own: an SQLite file in a temporary folder, or a
// fresh PostgreSQL database when the server named by CQ_TEST_POSTGRES_URL answers.
class StoreFixture
{
public:
    enum class Backend { Sqlite, Postgres };
    explicit StoreFixture(Backend backend);
    ~StoreFixture();
    bool available() const { return !m_connection.isEmpty(); }
    QString connection() const { return m_connection; }
    QString baseDir() const { return m_dir.path(); }
    std::unique_ptr<ScoreStore> open(const QString &name = QStringLiteral("fixture"));
    // PostgreSQL only: every later session of the database may read but not write.
    bool makeReadOnly();

private:
    QTemporaryDir m_dir;
    QString m_connection;
    QString m_dropName;
};

const char *backendName(StoreFixture::Backend b);

} // namespace cq::test
