/*
 * Runs the real server program as a child process and checks what an operator would see: exit
 * codes, printed text, log files, memory use and replies over HTTP. Each test works in its own
 * temporary folder, into which a helper writes server.ini. Where the server is meant to run, it is
 * given port 0 and the chosen port is read back from its output. Signals are sent straight to the
 * process, and waits are bounded so that a hanging server fails a test and does not block the run.
 * The tests that need an unprivileged user or PostgreSQL are skipped where these are not to be
 * had.
 */
#include "servertestsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// This is the longest a single wait may take, not a delay: the waits return as soon as their
// condition holds.
constexpr int kPatienceMs = 10000;

// AddressSanitizer holds freed memory back to catch its later use, so a
// sanitized server's resident size says nothing about what it keeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

// The extra text follows directly on the [server] section, so it may begin with further server
// keys and open other sections after them. The access log is empty unless the extra text sets it
// again, as the SIGHUP test does. The file is flushed and closed when f goes out of scope, before
// the caller can start a server on it.
QString writeConfig(const QTemporaryDir &dir, quint16 port, const QByteArray &more = {})
{
    const QString path = dir.filePath(QStringLiteral("server.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[server]\nport=" + QByteArray::number(port) + "\naccess_log=\n" + more);
    return path;
}

// What was read stays in seen across calls, and the search covers all of it. Text that arrives in
// two pieces is therefore found, and text that an earlier call already read counts at once.
bool waitForText(QProcess &p, const QByteArray &text, QByteArray &seen)
{
    QElapsedTimer clock;
    clock.start();
    while (!seen.contains(text) && clock.elapsed() < kPatienceMs) {
        p.waitForReadyRead(100);
        seen += p.readAll();
    }
    return seen.contains(text);
}

// The condition is tested before the clock, so it is tried at least once. No Qt events are
// processed while waiting, so the condition must be one that changes outside this process, such as
// a file appearing.
bool waitUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kPatienceMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The server as the operator runs it, on the port the system gives it.
class RunningServer
{
public:
    // The constructor cannot report a failure, so it leaves the port at 0 when the expected output
    // does not come. Tests check port() first and print the output if it is 0.
    RunningServer(const QTemporaryDir &dir, const QByteArray &config)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(dir.path());
        m_process.start(
            QStringLiteral(CQ_SERVER_EXE), { QStringLiteral("--config"), writeConfig(dir, 0, config) });
        if (!waitForText(m_process, "port ", m_output) || !waitForText(m_process, "\n", m_output))
            return;
        // The 5 skips "port " itself: from a line ending in "port 41873" the number 41873 is
        // taken.
        const QByteArray line = m_output.mid(m_output.indexOf("port ") + 5);
        m_port = quint16(line.left(line.indexOf('\n')).trimmed().toUInt());
    }
    // Tests leave early when an assertion fails, so the process is ended here in any case. This is
    // a hard kill that skips the server's own shutdown; tests about an orderly stop send SIGTERM
    // themselves. The wait makes sure the process is gone before the temporary folder, declared
    // earlier in each test, is removed.
    ~RunningServer()
    {
        m_process.kill();
        m_process.waitForFinished(kPatienceMs);
    }

    quint16 port() const { return m_port; }
    QProcess &process() { return m_process; }
    QByteArray output() const { return m_output; }

    // Sends one GET request and returns the status code, or 0 when there is no connection or no
    // reply. "Connection: close" matters: the loop reads until the server closes, and without it
    // would sit out the full patience after the reply.
    int status(const QByteArray &target)
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, m_port);
        if (!s.waitForConnected(kPatienceMs))
            return 0;
        s.write("GET " + target + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
        QByteArray reply;
        while (s.waitForReadyRead(kPatienceMs))
            reply += s.readAll();
        // The status follows the nine characters "HTTP/1.1 ", so "HTTP/1.1 200 OK" gives 200.
        return reply.mid(9, 3).toInt();
    }

    // Resident memory of the server process, in kB; 0 when it cannot be read.
    qint64 residentKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            // The line looks like "VmRSS:   12345 kB". Cutting six characters and trimming leaves
            // "12345 kB", whose first word is the number.
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }

private:
    QProcess m_process;
    QByteArray m_output;
    quint16 m_port = 0;
};

TEST(ServerProgram, StopsCleanlyOnSigterm)
{
    QTemporaryDir dir;
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.setWorkingDirectory(dir.path());
    server.start(QStringLiteral(CQ_SERVER_EXE), { QStringLiteral("--config"), writeConfig(dir, 0) });
    QByteArray seen;
    // No address is configured, so the text also shows that the server listens on loopback by
    // default.
    ASSERT_TRUE(waitForText(server, "listening on 127.0.0.1 port", seen)) << seen.constData();
    ::kill(server.processId(), SIGTERM);
    ASSERT_TRUE(server.waitForFinished(kPatienceMs));
    // A process that SIGTERM simply ends counts as a crash in QProcess. NormalExit therefore
    // proves that the server caught the signal and left by itself.
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("cqroyale.db"))));
}

// A serving thread whose places were all taken used to miss the stop and hang it.
TEST(ServerProgram, StopsOnSigtermWithEveryPlaceTaken)
{
    QTemporaryDir dir;
    // Four threads share two places: two of them have none at all.
    RunningServer server(dir, "workers=4\n[limits]\nmax_connections=2\nhead_timeout_ms=600000\n");
    ASSERT_NE(server.port(), 0) << server.output().constData();
    // One socket more than there are places. The third can still connect, because the system
    // completes connections for a listening socket before the program accepts them. The sockets
    // send nothing, and the head timeout of ten minutes keeps the server from freeing their places
    // during the test.
    QTcpSocket held[3];
    for (QTcpSocket &s : held) {
        s.connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(s.waitForConnected(kPatienceMs));
    }
    // Being connected does not mean being accepted, so the server gets a moment to fill its places
    // before the signal.
    QThread::msleep(200);
    ::kill(server.process().processId(), SIGTERM);
    ASSERT_TRUE(server.process().waitForFinished(kPatienceMs));
    EXPECT_EQ(server.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.process().exitCode(), 0);
}

TEST(ServerProgram, ExitsNonZeroWhenItCannotListenOrReadItsConfiguration)
{
    // This listener stays open for the whole test, so the port written into the first case's
    // configuration is in use when the server tries it.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    QTemporaryDir dir;
    const QStringList cases[] = { { QStringLiteral("--config"), writeConfig(dir, taken.serverPort()) },
        { QStringLiteral("--config"), dir.filePath(QStringLiteral("missing.ini")) } };
    for (const QStringList &args : cases) {
        QProcess server;
        server.setWorkingDirectory(dir.path());
        server.start(QStringLiteral(CQ_SERVER_EXE), args);
        ASSERT_TRUE(server.waitForFinished(kPatienceMs)) << args.join(u' ').toStdString();
        EXPECT_NE(server.exitCode(), 0) << args.join(u' ').toStdString();
    }
}

// A server that could read its database but not write it used to answer every
// score check and then lose every result without a word.
TEST(ServerProgram, RefusesToStartOnADatabaseItCannotWrite)
{
    QTemporaryDir dir;
    // Permissions do not stop root: the server then runs as an unprivileged user.
    const bool asNobody = ::getuid() == 0;
    // QTemporaryDir makes a folder for its owner only. When the test runs as root, the server's
    // other user could not create its database there without this.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const auto run = [&](QProcess &server) {
        // The modifier runs in the child before the server program is started. The group has to
        // change first, because after setuid the process no longer has the right to change it.
        // Exit code 126 tells the code below that the switch failed.
        if (asNobody)
            server.setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(126);
            });
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.setWorkingDirectory(dir.path());
        server.start(QStringLiteral(CQ_SERVER_EXE), { QStringLiteral("--config"), writeConfig(dir, 0) });
    };
    {
        // The first run may write, so it creates the database that the second run finds read-only.
        QProcess first;
        run(first);
        QByteArray seen;
        if (!first.waitForStarted(kPatienceMs)
            || (!waitForText(first, "listening", seen) && first.exitCode() == 126))
            GTEST_SKIP() << "the server cannot run as an unprivileged user here";
        ASSERT_TRUE(seen.contains("listening")) << seen.constData();
        ::kill(first.processId(), SIGTERM);
        ASSERT_TRUE(first.waitForFinished(kPatienceMs));
    }
    const QString file = dir.filePath(QStringLiteral("cqroyale.db"));
    // Only the file loses its write permission; the folder stays writable. The server thus has a
    // database it can open and read, and must notice the problem before it says that it is
    // listening.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    QProcess second;
    run(second);
    ASSERT_TRUE(second.waitForFinished(kPatienceMs));
    const QByteArray output = second.readAll();
    EXPECT_EQ(second.exitCode(), 1) << output.constData();
    EXPECT_TRUE(output.contains(QFile::encodeName(file))) << output.constData();
    EXPECT_FALSE(output.contains("listening")) << output.constData();
}

TEST(ServerProgram, RefusesToStartOnAReadOnlyPostgresDatabase)
{
    cq::test::StoreFixture fixture(cq::test::StoreFixture::Backend::Postgres);
    if (!fixture.available())
        GTEST_SKIP() << "no PostgreSQL server (set CQ_TEST_POSTGRES_URL)";
    // The store is opened once while writing is still allowed, so the server meets a database that
    // has been set up before and is now read-only.
    ASSERT_NE(fixture.open(), nullptr);
    ASSERT_TRUE(fixture.makeReadOnly());
    QTemporaryDir dir;
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral(CQ_SERVER_EXE),
        { QStringLiteral("--config"),
            writeConfig(dir, 0, "[database]\nconnection=" + fixture.connection().toUtf8() + "\n") });
    ASSERT_TRUE(server.waitForFinished(kPatienceMs));
    const QByteArray output = server.readAll();
    EXPECT_EQ(server.exitCode(), 1) << output.constData();
    EXPECT_TRUE(output.contains("read-only")) << output.constData();
    EXPECT_FALSE(output.contains(":cqtest@")) << "the password is never shown: " << output.constData();
}

// SIGHUP used to kill the server; log rotation sends it after moving the log away.
TEST(ServerProgram, SighupOpensTheAccessLogAgain)
{
    QTemporaryDir dir;
    RunningServer server(dir, "access_log=access.log\n");
    ASSERT_NE(server.port(), 0) << server.output().constData();
    const QString log = dir.filePath(QStringLiteral("access.log"));
    ASSERT_EQ(server.status("/cqroyale/cqroyale_sendversion.php"), 200);
    // A rename does not affect a file the server holds open: without the signal, it would go on
    // writing to access.log.1. The new access.log can therefore only come from reopening.
    ASSERT_TRUE(QFile::rename(log, log + QStringLiteral(".1")));
    ::kill(server.process().processId(), SIGHUP);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(log); }));
    EXPECT_EQ(server.status("/cqroyale/cqroyale_affiche_scores.php?lang=en"), 200);
    EXPECT_EQ(server.process().state(), QProcess::Running);
    QFile fresh(log);
    // The client may have its reply before the log line reaches the file, so the test waits for
    // content before it reads.
    ASSERT_TRUE(waitUntil([&] { return fresh.size() > 0; }));
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    // The request carried "?lang=en", yet the status comes right after the path: the query is not
    // part of the logged line.
    EXPECT_TRUE(fresh.readAll().contains("cqroyale_affiche_scores.php 200"));
}

// Clients that pipeline requests and never read their replies used to grow the
// server by tens of megabytes each; now a connection holds one reply and what
// fits in its configured memory.
TEST(ServerProgram, ClientsThatPipelineWithoutReadingKeepTheServerSmall)
{
    QTemporaryDir dir;
    RunningServer server(dir, "[limits]\nconnection_memory=32768\n");
    ASSERT_NE(server.port(), 0) << server.output().constData();
    const QByteArray table = "/cqroyale/cqroyale_affiche_scores.php?lang=fr";
    // Every serving thread opens its database before the first measure.
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(server.status(table), 200);
    // Measured after the eight requests, so that memory taken once at first use does not count as
    // growth. A result of 0 means that the size could not be read, and the test stops there.
    const qint64 before = server.residentKb();
    ASSERT_GT(before, 0);
    // One request is 71 bytes, so each client has about 1.4 MB to send and the five about 7 MB. A
    // server that stored the requests as they came would pass the 4096 kB limit on these alone.
    const QByteArray requests = ("GET " + table + " HTTP/1.1\r\nHost: a\r\n\r\n").repeated(20000);
    // Holding the sockets here keeps the connections open until the memory has been measured.
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 5; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->setReadBufferSize(1); // the client reads nothing
        s->connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(s->waitForConnected(kPatienceMs));
        s->write(requests);
        clients.push_back(std::move(s));
    }
    // Push until the system takes no more of the requests.
    QElapsedTimer clock;
    clock.start();
    // write() only queues data in the client, and no event loop runs here. The bytes leave during
    // these waits, which take turns so that the clients push side by side.
    while (clock.elapsed() < 3000) {
        for (auto &s : clients)
            s->waitForBytesWritten(50);
    }
    const qint64 after = server.residentKb();
    // Five connections of 32 kB and one reply each, with room to spare; the
    // old server grew by over 300 MB here.
    if (kMemoryMeasurable) {
        EXPECT_LT(after - before, 4096) << before << " kB before, " << after << " kB after";
    }
    // The five stalled clients are still connected, and a new one must be served all the same.
    EXPECT_EQ(server.status("/cqroyale/cqroyale_sendversion.php"), 200);
}

// The operator's command, run as the operator runs it, against the server's file.
TEST(ServerProgram, ScoresCommandDeletesAStoredBest)
{
    QTemporaryDir dir;
    {
        // The block ends the server before the command runs, so the score must have reached the
        // database file by then. The server.ini written here stays in the folder and is used by
        // the command too.
        RunningServer server(dir, {});
        ASSERT_NE(server.port(), 0) << server.output().constData();
        // The game record in "partie" is made for the same key and the same three tries that the
        // other fields state, so the submission agrees with itself.
        const QByteArray insert
            = "/cqroyale/cqroyale_insert_score.php?pseudo=Forger&email=&temps=9&nbcoups=3&nbpions=4"
              "&nbcouleurs=6&doublons=0&temps_nbcoups=1&trous=0&partie="
            + QByteArray::fromStdString(cq::test::wonRecord({ 4, 6, false, false }, 3));
        ASSERT_EQ(server.status(insert), 200);
    }
    // Returns the exit code, or -1 when the command does not finish in time. The text handed back
    // is the standard output followed by the error output, so a failed check shows both.
    const auto run = [&](const QStringList &words, QByteArray &out) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(CQ_SERVER_EXE),
            QStringList { QStringLiteral("--config"), dir.filePath(QStringLiteral("server.ini")),
                QStringLiteral("scores") }
                + words);
        if (!p.waitForFinished(kPatienceMs))
            return -1;
        out = p.readAllStandardOutput() + p.readAllStandardError();
        return p.exitCode();
    };
    // These four words name one key. The list command takes them or no words at all, while delete
    // is also given the criterion, since a key can hold one best for each.
    const QStringList which { QStringLiteral("nbpions=4"), QStringLiteral("nbcouleurs=6"),
        QStringLiteral("doublons=0"), QStringLiteral("trous=0") };
    QByteArray out;
    ASSERT_EQ(run(QStringList { QStringLiteral("list") } + which, out), 0) << out.constData();
    EXPECT_TRUE(out.contains("temps_nbcoups=1  temps=9 nbcoups=3")) << out.constData();
    EXPECT_TRUE(out.contains("pseudo=\"Forger\"")) << out.constData();
    EXPECT_EQ(run(QStringList { QStringLiteral("delete") } + which
                      + QStringList { QStringLiteral("temps_nbcoups=1") },
                  out),
        0)
        << out.constData();
    EXPECT_EQ(run(QStringList { QStringLiteral("list") }, out), 0) << out.constData();
    EXPECT_FALSE(out.contains("Forger")) << out.constData();
    EXPECT_EQ(run(QStringList { QStringLiteral("delete") } + which, out), 2) << out.constData();
}

} // namespace
