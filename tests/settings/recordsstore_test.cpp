/*
 * Checks cq::RecordsStore against real SQLite files in a temporary folder. Games go in through
 * record() and come back through records() as one cq::FilingRecords per category, options,
 * assistance and decoder, which the tests compare with values built by attendu(). Other tests put
 * a file at the store's path first (forged rows, an older schema, junk, another program's
 * database) and check what the store keeps, skips or sets aside. The last one kills a writing
 * process again and again and counts what survives. A store touches its file only on first use, so
 * a file must be in place before the first record() or records().
 */
#include "settings/recordsstore.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

using cq::Outcome;

constexpr cq::CodeOptions kDefaut { true, true }, kTout { false, false };

// GoogleTest builds a new fixture for each test, so no test sees another's files. The data folder
// does not exist at first: a test that writes a file without the store has to make it.
class RecordsStoreTest : public testing::Test
{
protected:
    QString chemin() const { return m_dir.filePath(QStringLiteral("data/records.sqlite")); }
    // Lists plain files only, sorted by name, so a folder that sits at the records path does not
    // show up here. A missing data folder gives an empty list.
    QStringList fichiers() const
    {
        return QDir(m_dir.filePath(QStringLiteral("data"))).entryList(QDir::Files, QDir::Name);
    }
    // QFile creates a file but no folder, hence the mkpath. WriteOnly truncates, so the file holds
    // exactly these bytes afterwards. A failed ASSERT leaves this helper only, and the calling
    // test goes on.
    void ecritFichier(const QByteArray &octets) const
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
        QFile f(chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // A file that cannot be opened reads as empty, so compare the result with non-empty bytes if
    // the file's presence matters.
    QByteArray litFichier(const QString &nom) const
    {
        QFile f(m_dir.filePath(QStringLiteral("data/") + nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// Builds an expected filing. The defaults fit a filing without a win: no best time, no best try
// count, no average. Each pair in parEssais is a try count and the number of wins that took it, so
// { 5, 2 } means two wins in five tries.
cq::FilingRecords attendu(cq::Filing f, int games, int wins, std::optional<int> bestSeconds = {},
    std::optional<int> bestTries = {}, std::optional<double> moyenne = {},
    std::initializer_list<std::pair<int, int>> parEssais = {})
{
    cq::FilingRecords r { f, games, wins, bestSeconds, bestTries, moyenne };
    for (auto [essais, n] : parEssais)
        r.winsByTries[essais] = n;
    return r;
}

TEST_F(RecordsStoreTest, FilesEveryFinishedGameByCategoryOptionsAndAssistance)
{
    const cq::FinishedGame parties[] = {
        { 1, kDefaut, Outcome::Won, 5, 120, false },
        { 1, kDefaut, Outcome::Won, 3, 200, false },
        { 1, kDefaut, Outcome::Lost, 10, 300, false },
        { 1, kDefaut, Outcome::GivenUp, 2, 30, false },
        { 1, kDefaut, Outcome::Won, 5, 90, false },
        // Same category, other options: a filing of its own.
        { 1, kTout, Outcome::Won, 7, 400, false },
        // A hint was used: counted apart, never mixed into the best figures.
        { 1, kDefaut, Outcome::Won, 1, 5, true },
        { 1, kDefaut, Outcome::GivenUp, 0, 3, true },
        { 6, { false, true }, Outcome::Lost, 15, 900, false },
        { 6, { false, true }, Outcome::GivenUp, 4, 100, false },
        { 4, kDefaut, Outcome::Won, 12, 777, false },
        // The computer's games, the player composing the code: never among the player's figures.
        { 1, kDefaut, Outcome::Won, 2, 20, false, cq::Decodeur::Ordinateur },
        { 1, kDefaut, Outcome::Lost, 10, 50, false, cq::Decodeur::Ordinateur },
        { 1, kDefaut, Outcome::Won, 4, 40, false, cq::Decodeur::Ordinateur },
    };
    {
        // The inner scope destroys this store before the next one opens the file, so what is read
        // back comes from the disk and not from memory.
        cq::RecordsStore store(chemin());
        for (const cq::FinishedGame &g : parties)
            ASSERT_TRUE(store.record(g));
    }
    // Read back by another store, as at the next start.
    cq::RecordsStore store(chemin());
    // The first filing has five games, three of them won in 5, 3 and 5 tries, so the average is 13
    // / 3. Its best time, 90, and its best try count, 3, come from different games, and the game
    // given up after 30 seconds does not lower the best time. The order is checked too: unassisted
    // before assisted, then the other options, then the next categories, with the computer's games
    // last.
    const std::vector<cq::FilingRecords> attendus {
        attendu({ 1, kDefaut, false }, 5, 3, 90, 3, 13.0 / 3, { { 3, 1 }, { 5, 2 } }),
        attendu({ 1, kDefaut, true }, 2, 1, 5, 1, 1.0, { { 1, 1 } }),
        attendu({ 1, kTout, false }, 1, 1, 400, 7, 7.0, { { 7, 1 } }),
        attendu({ 4, kDefaut, false }, 1, 1, 777, 12, 12.0, { { 12, 1 } }),
        attendu({ 6, { false, true }, false }, 2, 0),
        attendu({ 1, kDefaut, false, cq::Decodeur::Ordinateur }, 3, 2, 20, 2, 3.0, { { 2, 1 }, { 4, 1 } }),
    };
    const std::vector<cq::FilingRecords> lus = store.records();
    // An ASSERT, because the loop below indexes both vectors with the same i.
    ASSERT_EQ(lus.size(), attendus.size());
    for (std::size_t i = 0; i < lus.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lus[i].filing, attendus[i].filing);
        EXPECT_EQ(lus[i].games, attendus[i].games);
        EXPECT_EQ(lus[i].wins, attendus[i].wins);
        EXPECT_EQ(lus[i].bestSeconds, attendus[i].bestSeconds);
        EXPECT_EQ(lus[i].bestTries, attendus[i].bestTries);
        // Stops here if only one side has an average, since both optionals are dereferenced below.
        ASSERT_EQ(lus[i].averageTries.has_value(), attendus[i].averageTries.has_value());
        if (lus[i].averageTries) {
            EXPECT_DOUBLE_EQ(*lus[i].averageTries, *attendus[i].averageTries);
        }
        EXPECT_EQ(lus[i].winsByTries, attendus[i].winsByTries);
    }
}

TEST_F(RecordsStoreTest, RefusesGamesNoBoardCanEndWith)
{
    struct Cas {
        const char *nom;
        cq::FinishedGame g;
    };
    // Each row breaks a single rule and is otherwise a game the store would take. The loss in 11
    // tries is refused because category 3 has 12 rows, while the win in 11 is refused because
    // category 1 has 10.
    const Cas cas[] = {
        { "no category 0", { 0, kDefaut, Outcome::Won, 3, 10, false } },
        { "no category 7", { 7, kDefaut, Outcome::Won, 3, 10, false } },
        { "a win needs a row", { 1, kDefaut, Outcome::Won, 0, 10, false } },
        { "more rows than the board has", { 1, kDefaut, Outcome::Won, 11, 10, false } },
        { "a loss uses every row", { 3, kDefaut, Outcome::Lost, 11, 10, false } },
        { "a negative time", { 1, kDefaut, Outcome::GivenUp, 2, -1, false } },
        { "an outcome of no kind", { 1, kDefaut, Outcome(9), 3, 10, false } },
    };
    cq::RecordsStore store(chemin());
    for (const Cas &c : cas)
        EXPECT_FALSE(store.record(c.g)) << c.nom;
    EXPECT_TRUE(store.records().empty());
}

// Nothing is opened or created before the records are used.
TEST_F(RecordsStoreTest, OpensTheFileOnFirstUseAndMakesItsFolder)
{
    // Constructing the store leaves the disk alone. Even a plain read then creates the folder and
    // the file, which is why the second check follows records() and not record().
    cq::RecordsStore store(chemin());
    EXPECT_FALSE(QFile::exists(chemin()));
    EXPECT_TRUE(store.records().empty());
    EXPECT_TRUE(QFile::exists(chemin()));
}

// A file that calls itself ours but whose table lets anything in: rows no game
// can end with are left out of the records (a try count past the board used to
// throw out of the game).
TEST_F(RecordsStoreTest, RowsNoGameCanEndWithAreLeftOut)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
    {
        // A named connection keeps this one apart from Qt's default connection. The block ends the
        // life of db and q before removeDatabase(), which must not run while a query or a database
        // object still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("forge"));
        db.setDatabaseName(chemin());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char *sql : { "PRAGMA application_id = 1129402962", "PRAGMA user_version = 1",
                 "CREATE TABLE games (id INTEGER PRIMARY KEY, indexJeu, sansTrous, sansDoublons, outcome, "
                 "tries, seconds, assisted)" })
            ASSERT_TRUE(q.exec(QLatin1String(sql))) << sql;
        // Only the first row is a possible game: category 2, won in 4 tries and 90 seconds. Each
        // of the others changes one value of it, such as category 9 or 0, 99 or -1 tries, an
        // option of 7, an outcome of 5 or an assisted flag of 3.
        for (const char *valeurs :
            { "2, 1, 1, 0, 4, 90, 0", "9, 1, 1, 0, 4, 90, 0", "0, 1, 1, 0, 4, 90, 0", "2, 1, 1, 0, 99, 90, 0",
                "2, 1, 1, 0, -1, 90, 0", "2, 7, 1, 0, 4, 90, 0", "2, 1, 1, 5, 4, 90, 0",
                "2, 1, 1, 0, 4, -5, 0", "2, 1, 1, 0, 4, 90, 3", "2, 1, 1, 0, 'x', 90, 0" })
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO games (indexJeu, sansTrous, sansDoublons, outcome, "
                                      "tries, seconds, assisted) VALUES (%1)")
                           .arg(QLatin1String(valeurs))))
                << valeurs;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("forge"));
    cq::RecordsStore store(chemin());
    EXPECT_EQ(store.records(),
        std::vector<cq::FilingRecords> { attendu({ 2, kDefaut, false }, 1, 1, 90, 4, 4.0, { { 4, 1 } }) });
}

// A file the game wrote before the computer played: its games are the
// player's, and it takes the computer's from then on, set aside for nothing.
TEST_F(RecordsStoreTest, AFileOfTheFirstSchemaIsKeptAndTakesTheComputersGames)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(chemin());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // This table has no decodeur column, unlike the one fichierTronque() copies from. Its two
        // rows are a win in 5 tries and a loss after 10.
        for (const char *sql : { "PRAGMA application_id = 1129402962", "PRAGMA user_version = 1",
                 "CREATE TABLE games ( id INTEGER PRIMARY KEY,"
                 " indexJeu INTEGER NOT NULL CHECK (indexJeu BETWEEN 1 AND 6),"
                 " sansTrous INTEGER NOT NULL CHECK (sansTrous IN (0, 1)),"
                 " sansDoublons INTEGER NOT NULL CHECK (sansDoublons IN (0, 1)),"
                 " outcome INTEGER NOT NULL CHECK (outcome IN (0, 1, 2)),"
                 " tries INTEGER NOT NULL CHECK (tries BETWEEN 0 AND 15),"
                 " seconds INTEGER NOT NULL CHECK (seconds >= 0),"
                 " assisted INTEGER NOT NULL CHECK (assisted IN (0, 1)))",
                 "INSERT INTO games (indexJeu, sansTrous, sansDoublons, outcome, tries, seconds, assisted)"
                 " VALUES (1, 1, 1, 0, 5, 90, 0), (1, 1, 1, 1, 10, 200, 0)" })
            ASSERT_TRUE(q.exec(QLatin1String(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    {
        // Reads the old rows before anything is recorded, then adds one game of each decoder. The
        // scope closes this store so that the next one has to find the changed file on disk.
        cq::RecordsStore store(chemin());
        EXPECT_EQ(store.records(),
            std::vector<cq::FilingRecords> {
                attendu({ 1, kDefaut, false }, 2, 1, 90, 5, 5.0, { { 5, 1 } }) });
        ASSERT_TRUE(store.record({ 1, kDefaut, Outcome::Won, 3, 30, false, cq::Decodeur::Ordinateur }));
        ASSERT_TRUE(store.record({ 1, kDefaut, Outcome::Won, 4, 80, false }));
    }
    cq::RecordsStore store(chemin());
    // The player's wins in 5 and 4 tries average 4.5, and the new 80 seconds beat the old 90. The
    // extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two attendu() calls would split the macro's arguments.
    EXPECT_EQ(store.records(),
        (std::vector<cq::FilingRecords> {
            attendu({ 1, kDefaut, false }, 3, 2, 80, 4, 4.5, { { 4, 1 }, { 5, 1 } }),
            attendu({ 1, kDefaut, false, cq::Decodeur::Ordinateur }, 1, 1, 30, 3, 3.0, { { 3, 1 } }),
        }));
    EXPECT_EQ(fichiers(), QStringList { QStringLiteral("records.sqlite") });
}

// Makes a sound SQLite database whose table is also called games but has other columns and no
// application_id. SQLite creates no folders, so the data folder must exist already; the earlier
// cases of the table that uses this function have made it. The bytes are read once the connection
// is gone.
QByteArray fichierEtranger(const QString &chemin)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("etranger"));
        db.setDatabaseName(chemin);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE games (name TEXT, score INTEGER)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO games VALUES ('someone', 42)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("etranger"));
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Games enough to take many pages, so cutting the file in half loses some of them.
QByteArray fichierTronque(const QString &chemin)
{
    // Lets the store create its own schema and the row with id 1 that the loop copies. The
    // temporary store is destroyed at the end of this statement, before the second connection
    // opens.
    cq::RecordsStore(chemin).record({ 1, kDefaut, Outcome::Won, 3, 60, false });
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("remplit"));
        db.setDatabaseName(chemin);
        db.open();
        // One transaction for all 3000 inserts, as a commit for each would make the test slow.
        db.transaction();
        QSqlQuery q(db);
        // Selecting NULL for id lets SQLite number the copy itself. The copies differ in their
        // time only, from 60 to 3059 seconds.
        for (int i = 0; i < 3000; ++i)
            q.exec(
                QStringLiteral("INSERT INTO games SELECT NULL, indexJeu, sansTrous, sansDoublons, outcome, "
                               "tries, seconds + %1, assisted, decodeur FROM games WHERE id = 1")
                    .arg(i));
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("remplit"));
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    const QByteArray tout = f.readAll();
    // The first half keeps the start of the file, so it still looks like a records database
    // although its last pages are gone.
    return tout.left(tout.size() / 2);
}

TEST_F(RecordsStoreTest, SetsADamagedOrForeignFileAsideWithOneLineAndStartsAfresh)
{
    // contenu may build a real database at the path before it returns the bytes to test, which is
    // why it takes the path. Lambdas without captures convert to this plain function pointer.
    struct Cas {
        const char *nom;
        QByteArray (*contenu)(const QString &chemin);
        const char *raison;
    };
    const Cas cas[] = {
        { "junk bytes", [](const QString &) { return QByteArray(5000, '\x5a'); }, "is damaged" },
        { "a text file", [](const QString &) { return QByteArray("[Parametres Jeu]\nIndexJeu=3\n"); },
            "is damaged" },
        { "a truncated file", fichierTronque, "is damaged" },
        { "another program's database", fichierEtranger, "belongs to another program" },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Clears what the previous case left. A remaining records file would get in the way of the
        // builders, and a remaining .damaged file would push the new one to another name.
        QFile::remove(chemin());
        QFile::remove(chemin() + QStringLiteral(".damaged"));
        const QByteArray ancien = c.contenu(chemin());
        ecritFichier(ancien);

        // Capture starts before the first use, since it is record() that opens the file and
        // reports the problem.
        testing::internal::CaptureStderr();
        cq::RecordsStore store(chemin());
        EXPECT_TRUE(store.record({ 2, kDefaut, Outcome::Won, 4, 60, false }));
        const std::string erreur = testing::internal::GetCapturedStderr();

        EXPECT_EQ(std::count(erreur.begin(), erreur.end(), '\n'), 1) << erreur;
        EXPECT_NE(erreur.find("records.sqlite.damaged"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(c.raison), std::string::npos) << erreur;
        // The old bytes are kept as they were, for whoever wants them back.
        EXPECT_EQ(litFichier(QStringLiteral("records.sqlite.damaged")), ancien);
        const std::vector<cq::FilingRecords> lus = store.records();
        // Only the game just recorded counts: nothing is salvaged from the old file, not even from
        // the half that is left of the truncated one.
        ASSERT_EQ(lus.size(), 1u);
        EXPECT_EQ(lus[0].games, 1);
    }
}

TEST_F(RecordsStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstSetAside)
{
    // Nothing is cleaned between the rounds. The second overwrites the good file made by the first
    // with junk, while the file set aside in the first round stays in place.
    for (char octet : { 'a', 'b' }) {
        ecritFichier(QByteArray(4096, octet));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(cq::RecordsStore(chemin()).record({ 1, kDefaut, Outcome::GivenUp, 0, 1, false }));
        // The text is not checked here, but the capture has to be ended before the next round
        // starts another.
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(
        fichiers(), (QStringList { "records.sqlite", "records.sqlite.damaged", "records.sqlite.damaged.1" }));
    EXPECT_EQ(litFichier(QStringLiteral("records.sqlite.damaged")), QByteArray(4096, 'a'));
    EXPECT_EQ(litFichier(QStringLiteral("records.sqlite.damaged.1")), QByteArray(4096, 'b'));
}

// A place that cannot be written is no damage: nothing is renamed, nothing recorded.
TEST_F(RecordsStoreTest, AFolderWhereTheFileShouldBeIsLeftAlone)
{
    // Makes a folder with the very name of the database file, which SQLite cannot open as a
    // database.
    QDir().mkpath(chemin());
    cq::RecordsStore store(chemin());
    EXPECT_FALSE(store.record({ 1, kDefaut, Outcome::Won, 4, 60, false }));
    EXPECT_TRUE(store.records().empty());
    EXPECT_EQ(fichiers(), QStringList {});
    EXPECT_TRUE(QFileInfo(chemin()).isDir());
}

// A writer killed at any moment leaves a file that opens clean, with every game it
// finished and at most the one it was writing.
TEST_F(RecordsStoreTest, AWriterKilledInTheMiddleOfItsGamesLeavesEveryFinishedOneAndNoDamage)
{
    // The driver is loaded before the fork, so the child only opens its connection.
    ASSERT_TRUE(cq::RecordsStore(chemin()).records().empty());
    // The file is kept from round to round, so this carries the number of games found so far.
    int total = 0;
    for (int tour = 0; tour < 12; ++tour) {
        SCOPED_TRACE(tour);
        // The child sends one byte for each game it has finished recording, so the parent knows
        // how many must be in the file.
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            close(tube[0]);
            // The child opens a store of its own, because an SQLite connection must not be carried
            // across a fork.
            cq::RecordsStore store(chemin());
            for (int i = 0;; ++i) {
                // Up to 9 tries fits every category, so the store has no reason to refuse a game.
                // On failure _exit() skips the destructors, among them the one that would delete
                // the temporary folder under the parent.
                if (!store.record(
                        { 1 + i % 6, { i % 2 == 0, i % 3 == 0 }, Outcome::GivenUp, i % 10, i, false }))
                    _exit(1);
                // Sent only after record() has returned, so the bytes never outnumber the games
                // stored.
                const char un = 1;
                if (write(tube[1], &un, 1) != 1)
                    _exit(1);
            }
        }
        // While the parent held this end open, the read loop below would never see the end of the
        // pipe.
        close(tube[1]);
        char un;
        ASSERT_EQ(read(tube[0], &un, 1), 1) << "the writer records its first game";
        // The delay grows from 3 to 80 milliseconds over the rounds, so the kill lands at
        // different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * tour));
        kill(enfant, SIGKILL);
        int statut = 0;
        waitpid(enfant, &statut, 0);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "the writer stopped on its own: " << WEXITSTATUS(statut);
        // Starts at 1 for the byte already read above. The bytes still in the pipe outlive the
        // child and are counted next.
        int rapportes = 1;
        while (read(tube[0], &un, 1) == 1)
            ++rapportes;
        close(tube[0]);

        testing::internal::CaptureStderr();
        int parties = 0;
        for (const cq::FilingRecords &r : cq::RecordsStore(chemin()).records())
            parties += r.games;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_GE(parties, total + rapportes);
        // The one extra game is for a kill between the return of record() and the byte. With 40
        // games before and 25 bytes received, 65 or 66 are accepted.
        EXPECT_LE(parties, total + rapportes + 1);
        total = parties;
    }
    // Nothing was set aside. A kill right after SQLite created its journal can leave
    // that journal empty: it is no hot journal and the next write deletes it.
    for (const QString &f : fichiers())
        EXPECT_TRUE(f == "records.sqlite" || f == "records.sqlite-journal") << f.toStdString();
    // Twelve rounds of one game each would give 12, so this shows that at least one writer got
    // past its first game.
    EXPECT_GT(total, 12);
}

} // namespace
