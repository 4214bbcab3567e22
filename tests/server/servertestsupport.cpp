/*
 * Makes the inputs of the server tests: game records played through the game's own model, readers
 * for best lines and pages, and a database for each fixture. wonRecord only chooses the rows and
 * leaves the scoring and the text to recordOf. The constructor of StoreFixture settles
 * m_connection, which stays empty when no backend can be had, so a test asks available() before
 * open(). A filled m_dropName means that a PostgreSQL database was created; makeReadOnly and the
 * destructor act on it through runOnMaintenance.
 */
#include "servertestsupport.h"

#include "game/gamemodel.h"
#include "game/scoring.h"
#include "online/recordtext.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>

namespace cq::test
{

std::string recordOf(int nbPions, const std::vector<int> &code, const std::vector<std::vector<int>> &tries)
{
    GameModel m;
    m.nbPions = nbPions;
    m.nbRangees = nbRangeesPour(nbPions);
    m.InitPartie();
    for (int p = 1; p <= nbPions; ++p)
        m.combinaison[p] = code[p - 1];
    // The model counts rows and pegs from 1 and the vectors from 0, hence the shifts.
    for (std::size_t r = 0; r < tries.size(); ++r) {
        Code coup {};
        for (int p = 1; p <= nbPions; ++p)
            coup[p] = m.partie[r + 1][p] = tries[r][p - 1];
        EnregistreCles(m.partie[r + 1], nbPions, CompteNoirsBlancs(m.combinaison, coup, nbPions));
    }
    return TextePartie(m);
}

std::string wonRecord(const ScoreKey &key, int tries)
{
    std::vector<int> code;
    for (int p = 1; p <= key.nbPions; ++p)
        code.push_back(p);
    std::vector<int> rotated(code.begin() + 1, code.end());
    rotated.push_back(code.front());
    // For 4 pegs and 3 tries the rows are 2 3 4 1 twice, then 1 2 3 4. The colours all differ, so
    // the rotated row has no peg in place. tries must be at least 1.
    std::vector<std::vector<int>> rows(tries - 1, rotated);
    rows.push_back(code);
    return recordOf(key.nbPions, code, rows);
}

QStringList readBestLine(const QString &line)
{
    QStringList fields;
    for (const QString &piece : line.split(QStringLiteral("<br>"))) {
        const qsizetype eq = piece.indexOf(u'=');
        // A piece without "=" still gives an empty field, so the later fields keep their
        // positions.
        fields << (eq < 0 ? QString() : piece.mid(eq + 1));
    }
    if (!fields.isEmpty())
        fields.last() = fields.last().trimmed();
    return fields;
}

QString lineWith(const QByteArray &page, const QString &text)
{
    for (const QString &line : QString::fromUtf8(page).split(u'\n')) {
        if (line.contains(text))
            return line;
    }
    return {};
}

namespace
{

    bool runOnMaintenance(const QUrl &url, const QString &sql)
    {
        const QString name = QStringLiteral("maintenance");
        bool ok = false;
        {
            // The inner block destroys the connection and its query before removeDatabase, which
            // Qt requires to be called with neither still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(url.host());
            db.setPort(url.port(5432));
            db.setDatabaseName(url.path().mid(1));
            db.setUserName(url.userName());
            db.setPassword(url.password());
            db.setConnectOptions(QStringLiteral("connect_timeout=3"));
            ok = db.open() && QSqlQuery(db).exec(sql);
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

} // namespace

StoreFixture::StoreFixture(Backend backend)
{
    if (backend == Backend::Sqlite) {
        m_connection = QStringLiteral("sqlite:scores.db");
        return;
    }
    const QUrl url(qEnvironmentVariable("CQ_TEST_POSTGRES_URL"));
    if (!url.isValid() || url.isEmpty())
        return;
    static std::atomic<int> counter { 0 };
    // The process id keeps parallel test programs apart, the counter the fixtures of one program.
    // The name has only lower-case letters, digits and underscores, so the SQL needs no quotes.
    const QString db = QStringLiteral("cqtest_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter++);
    if (!runOnMaintenance(url, QStringLiteral("CREATE DATABASE ") + db))
        return;
    QUrl own = url;
    own.setPath(u'/' + db);
    m_connection = own.toString();
    m_dropName = db;
}

StoreFixture::~StoreFixture()
{
    // FORCE ends sessions still open on the database, which would otherwise make the drop fail.
    if (!m_dropName.isEmpty())
        runOnMaintenance(QUrl(qEnvironmentVariable("CQ_TEST_POSTGRES_URL")),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_dropName));
}

std::unique_ptr<ScoreStore> StoreFixture::open(const QString &name)
{
    QString error;
    return openScoreStore(m_connection, m_dir.path(), name, &error);
}

bool StoreFixture::makeReadOnly()
{
    return !m_dropName.isEmpty()
        && runOnMaintenance(QUrl(qEnvironmentVariable("CQ_TEST_POSTGRES_URL")),
            QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = on").arg(m_dropName));
}

const char *backendName(StoreFixture::Backend b)
{
    return b == StoreFixture::Backend::Sqlite ? "Sqlite" : "Postgres";
}

} // namespace cq::test
