/*
 * Starts a ScoreServer on a free local port and talks to it through plain QTcpSockets, so that
 * requests and replies are checked byte by byte. A test calls startWith, with its own limits where
 * it needs them, then either exchange or statusOf for one request on a new connection, or its own
 * socket with readResponse when it sends several. The reading helpers keep unread bytes in a
 * buffer that belongs to one socket and must be passed again for the next reply. closedWithin
 * serves the tests in which the end of the connection matters. Waits have a time limit, so a
 * server that hangs fails the test instead of blocking it.
 */
#include "server/scoreserver.h"
#include "servertestsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    // Long enough for a busy machine: nothing below waits this long unless it fails.
    constexpr int kPatienceMs = 10000;

    // One reply as it came over the wire; headers holds the status line and the blank line too.
    struct Response {
        int status = 0;
        QByteArray headers;
        QByteArray body;
    };

    // Polls every 10 ms. The condition is tried before the clock, so one that already holds
    // returns true at once, even with a limit of 0.
    bool waitUntil(const std::function<bool()> &condition, int withinMs = kPatienceMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > withinMs)
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    // Reads until buffer holds at least wanted bytes. It can end up with more, since readAll takes
    // what is there; the surplus stays for the next reply. The clock is the caller's, so several
    // calls for one response share a single time limit.
    bool fill(QTcpSocket &s, QByteArray &buffer, qsizetype wanted, QElapsedTimer &clock)
    {
        while (buffer.size() < wanted && clock.elapsed() < kPatienceMs) {
            // A wait of 100 ms without data is not an error while the connection is up. The loop
            // gives up early when nothing is buffered, nothing came and the server has gone.
            if (s.bytesAvailable() == 0 && !s.waitForReadyRead(100)
                && s.state() != QAbstractSocket::ConnectedState)
                break;
            buffer += s.readAll();
        }
        return buffer.size() >= wanted;
    }

    // Reads one response off the socket, using its Content-Length.
    std::optional<Response> readResponse(QTcpSocket &s, QByteArray &buffer)
    {
        QElapsedTimer clock;
        clock.start();
        while (buffer.indexOf("\r\n\r\n") < 0) {
            // Asks for one byte more than it has, which means any progress at all, because the
            // length of the head is not known yet.
            if (!fill(s, buffer, buffer.size() + 1, clock))
                return std::nullopt;
        }
        const qsizetype end = buffer.indexOf("\r\n\r\n") + 4;
        Response r;
        r.headers = buffer.left(end);
        // In "HTTP/1.1 200 OK" the status starts after the nine characters of "HTTP/1.1 ".
        r.status = r.headers.mid(9, 3).toInt();
        // Lower case makes the search work for any spelling of the header, and it does not move
        // anything, so the position also fits the original text.
        const qsizetype at = r.headers.toLower().indexOf("content-length: ");
        // 16 is the length of "content-length: ". With "Content-Length: 42" the line ends at at +
        // 18, which leaves 2 characters to read. Without the header the body counts as empty.
        const qsizetype length
            = at < 0 ? 0 : r.headers.mid(at + 16, r.headers.indexOf('\r', at) - at - 16).toLongLong();
        if (!fill(s, buffer, end + length, clock))
            return std::nullopt;
        r.body = buffer.mid(end, length);
        // Cuts off just this reply. What stays is the start of the next one, so pipelined replies
        // need the same buffer in each call.
        buffer.remove(0, end + length);
        return r;
    }

    QByteArray get(const QByteArray &target, const QByteArray &version = "HTTP/1.1")
    {
        return "GET " + target + " " + version + "\r\nHost: 127.0.0.1\r\n\r\n";
    }

    const QByteArray kVersion = "/cqroyale/cqroyale_sendversion.php";

    // True once the server has closed its side: everything it sent was read
    // (into seen, when given), then the end.
    bool closedWithin(QTcpSocket &s, int withinMs, QByteArray *seen = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        QByteArray read;
        while (s.state() == QAbstractSocket::ConnectedState && clock.elapsed() < withinMs) {
            // Short waits keep the time limit close to withinMs even when the server sends
            // nothing.
            s.waitForReadyRead(50);
            read += s.readAll();
        }
        // Bytes that came together with the close are still in the socket after the loop.
        if (seen)
            *seen = read + s.readAll();
        return s.state() != QAbstractSocket::ConnectedState;
    }

    // Each test gets its own SQLite store and directory, and a server that runs once startWith is
    // called.
    class ScoreServerTest : public ::testing::Test
    {
    protected:
        void startWith(const ConnectionLimits &limits = {}, int workers = 2)
        {
            ServerConfig config;
            // With port 0 the system picks a free port, so tests can run side by side; connect
            // asks the server which one it got.
            config.port = 0;
            config.database = m_fixture.connection();
            config.baseDir = m_fixture.baseDir();
            // The download directory is the fixture's own, so a test can put a file there and
            // fetch it.
            config.downloadDir = m_fixture.baseDir();
            config.accessLog = QStringLiteral("access.log");
            config.version = QStringLiteral("1.1");
            config.workers = workers;
            config.limits = limits;
            m_server = std::make_unique<ScoreServer>(config);
            QString error;
            // A failed assertion leaves this helper alone, not the test that called it.
            ASSERT_TRUE(m_server->start(&error)) << error.toStdString();
        }

        bool connect(QTcpSocket &s)
        {
            s.connectToHost(QHostAddress::LocalHost, m_server->port());
            return s.waitForConnected(kPatienceMs);
        }

        // Opens a new connection for each request and drops it after one reply, so nothing carries
        // over between calls.
        std::optional<Response> exchange(const QByteArray &request)
        {
            QTcpSocket s;
            if (!connect(s))
                return std::nullopt;
            s.write(request);
            QByteArray buffer;
            return readResponse(s, buffer);
        }

        // 0 when no response came.
        int statusOf(const QByteArray &request)
        {
            const auto r = exchange(request);
            return r ? r->status : 0;
        }

        // The tests call this after m_server.reset(), when the server can add no more lines. A log
        // that cannot be opened reads as empty.
        QByteArray accessLog()
        {
            QFile log(m_fixture.baseDir() + QStringLiteral("/access.log"));
            return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        }

        // Declared before m_server and therefore destroyed after it, so the database and the
        // directory outlive the server that uses them.
        test::StoreFixture m_fixture { test::StoreFixture::Backend::Sqlite };
        std::unique_ptr<ScoreServer> m_server;
    };

    TEST_F(ScoreServerTest, AnswersTheGameOverARealSocket)
    {
        startWith();
        const auto r = exchange(get(kVersion));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->status, 200);
        EXPECT_TRUE(r->headers.contains("Content-Type: text/html; charset=utf-8"));
        EXPECT_TRUE(r->body.contains("\nversion:1.1\n"));
    }

    TEST_F(ScoreServerTest, AnswersPipelinedRequestsInOrder)
    {
        startWith();
        QTcpSocket s;
        ASSERT_TRUE(connect(s));
        // The four requests go out in one write, before any reply is read. The 404 in third place
        // must not end the connection, or the last reply would be missing.
        s.write(get(kVersion)
            + get("/cqroyale/"
                  "cqroyale_meilleur_temps.php?nbpions=4&nbcouleurs=6&doublons=0&trous=0&nbcoups=3&temps=9")
            + get("/cqroyale/missing") + get("/cqroyale/cqroyale_affiche_scores.php?lang=it"));
        QByteArray buffer;
        const std::pair<int, const char *> expected[] = { { 200, "version:1.1" }, { 200, "pasdescore" },
            { 404, "Not Found" }, { 200, "Migliori punteggi" } };
        for (const auto &[status, text] : expected) {
            const auto r = readResponse(s, buffer);
            ASSERT_TRUE(r.has_value()) << text;
            EXPECT_EQ(r->status, status) << text;
            EXPECT_TRUE(r->body.contains(text)) << text;
        }
    }

    // The download used to be streamed while the next request was already
    // answered: the version reply landed inside the body.
    TEST_F(ScoreServerTest, PipelinedDownloadIsFollowedByTheNextReplyIntact)
    {
        startWith();
        QByteArray content;
        // 7 and 256 have no common factor, so 256 bytes in a row are all different. A body that is
        // shifted by a few bytes or has another reply mixed in cannot compare equal.
        for (int i = 0; i < 300000; ++i)
            content += char(i * 7);
        QFile f(m_fixture.baseDir() + QStringLiteral("/CQRoyale.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing writes out the file's buffer, so the server finds the full 300000 bytes.
        f.close();
        QTcpSocket s;
        ASSERT_TRUE(connect(s));
        s.write(get("/cqroyale/telechargement/CQRoyale.exe") + get(kVersion));
        QByteArray buffer;
        const auto download = readResponse(s, buffer);
        ASSERT_TRUE(download.has_value());
        EXPECT_TRUE(download->headers.contains("Content-Length: " + QByteArray::number(content.size())));
        // The comparison is done first and just its result is tested, so a failure does not print
        // both bodies.
        EXPECT_TRUE(download->body == content);
        const auto version = readResponse(s, buffer);
        ASSERT_TRUE(version.has_value());
        EXPECT_EQ(version->status, 200);
        EXPECT_TRUE(version->body.contains("\nversion:1.1\n"));
    }

    // One parser reads the stream: a head ending in "\n\r\n" cannot put two readers out of step.
    TEST_F(ScoreServerTest, HeadsWithBareLineFeedsStayInStep)
    {
        startWith();
        QTcpSocket s;
        ASSERT_TRUE(connect(s));
        // The head ends in a bare line feed followed by "\r\n". Were the blank line missed, the
        // second request would be read as headers of the first.
        s.write("GET /cqroyale/nothing HTTP/1.1\nHost: a\n\r\n" + get(kVersion));
        QByteArray buffer;
        const auto first = readResponse(s, buffer);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->status, 404);
        const auto second = readResponse(s, buffer);
        ASSERT_TRUE(second.has_value());
        EXPECT_TRUE(second->body.contains("version:1.1"));
    }

    // The URL class would turn a stray "%" into "%25" and hide it, and the HTTP
    // library cuts a path at "%00": only the raw target is read.
    TEST_F(ScoreServerTest, RefusesWhatOnlyTheRawTargetShows)
    {
        startWith();
        // The rest of this query is well formed and its record proves a win in 3 tries, so the 400
        // must come from "50%", where "&e" are not two hex digits.
        const QByteArray insert
            = "/cqroyale/cqroyale_insert_score.php?pseudo=50%&email=a%40b&temps=10&nbcoups=3"
              "&nbpions=4&nbcouleurs=6&doublons=0&temps_nbcoups=0&trous=0&partie="
            + QByteArray::fromStdString(test::wonRecord({ 4, 6, false, false }, 3));
        EXPECT_EQ(statusOf(get(insert)), 400);
        EXPECT_EQ(statusOf(get("/cqroyale/cqroyale_affiche_scores.php?lang=f%r")), 400);
        EXPECT_EQ(statusOf(get(kVersion + "%00zz")), 400);
        // "%66" is a plain "f", so a valid escape in the same place still gets its page.
        EXPECT_EQ(statusOf(get("/cqroyale/cqroyale_affiche_scores.php?lang=%66r")), 200);
        // Asks for the bests of the category that the refused insert named. "pasdescore" shows
        // that nothing was stored.
        const auto check = exchange(
            get("/cqroyale/"
                "cqroyale_meilleur_temps.php?nbpions=4&nbcouleurs=6&doublons=0&trous=0&nbcoups=3&temps=9"));
        ASSERT_TRUE(check.has_value());
        EXPECT_TRUE(check->body.contains("pasdescore"));
    }

    TEST_F(ScoreServerTest, RefusesOversizedRequestsAndClosesTheConnection)
    {
        ConnectionLimits limits;
        limits.maxRequestLine = 1024;
        limits.maxHeadBytes = 4096;
        limits.maxHeaders = 10;
        startWith(limits);
        const struct {
            QByteArray request;
            // Each request passes one limit: 2000 letters exceed the 1024 of the request line but
            // not the 4096 of the head, 11 headers exceed 10, and a header of 5000 letters exceeds
            // the head. The bodies are refused by their declaration: four bytes of the announced
            // 100000000 are sent and the reply must still come.
            int status;
        } cases[] = {
            { get(kVersion + "?" + QByteArray(2000, 'a')), 414 },
            // Beyond the connection's memory the library refuses it itself.
            { get(kVersion + "?" + QByteArray(100000, 'a')), 414 },
            { "GET /cqroyale HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(11) + "\r\n", 431 },
            { "GET /cqroyale HTTP/1.1\r\nX-Big: " + QByteArray(5000, 'b') + "\r\n\r\n", 431 },
            { "GET /cqroyale HTTP/1.1\r\nContent-Length: 100000000\r\n\r\nxxxx", 413 },
            { "GET /cqroyale HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 413 },
        };
        for (const auto &c : cases) {
            // Every case needs a connection of its own, because the server closes it after the
            // refusal.
            QTcpSocket s;
            ASSERT_TRUE(connect(s));
            s.write(c.request);
            QByteArray buffer;
            const auto r = readResponse(s, buffer);
            ASSERT_TRUE(r.has_value()) << c.status;
            EXPECT_EQ(r->status, c.status);
            EXPECT_TRUE(closedWithin(s, kPatienceMs)) << c.status;
        }
        // A new client is still served after all these refusals.
        EXPECT_EQ(statusOf(get(kVersion)), 200);
    }

    TEST_F(ScoreServerTest, AcceptsOnlyHttp10And11AndAnswersEveryOtherVersion)
    {
        startWith();
        // A version of the right form that is not served gets 505. Text that is not a version at
        // all gets 400, and that includes lower case and a trailing letter.
        const std::pair<const char *, int> cases[]
            = { { "HTTP/1.0", 200 }, { "HTTP/1.1", 200 }, { "HTTP/1.2", 505 }, { "HTTP/9.9", 505 },
                  { "HTTP/2.0", 505 }, { "HTTP/1.1x", 400 }, { "HTTP/", 400 }, { "http/1.1", 400 } };
        for (const auto &[version, status] : cases)
            EXPECT_EQ(statusOf(get(kVersion, version)), status) << version;
    }

    TEST_F(ScoreServerTest, RefusesOtherMethodsNamingTheOneAllowed)
    {
        startWith();
        for (const char *method : { "POST", "PUT", "DELETE", "OPTIONS" }) {
            QTcpSocket s;
            ASSERT_TRUE(connect(s));
            s.write(
                QByteArray(method) + " " + kVersion + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
            QByteArray reply;
            // The request asks for the connection to be closed, so the end of the stream marks the
            // end of the reply and no length is needed.
            ASSERT_TRUE(closedWithin(s, kPatienceMs, &reply)) << method;
            EXPECT_TRUE(reply.startsWith("HTTP/1.1 405 ")) << method;
            EXPECT_TRUE(reply.contains("\r\nAllow: GET, HEAD\r\n")) << method;
        }
    }

    // HEAD gets GET's head, its length included, and no body: the next reply
    // on the connection starts right after it.
    TEST_F(ScoreServerTest, AnswersHeadWithGetsHeadAndNoBody)
    {
        startWith();
        // Hides the fixture's exchange and returns the raw bytes up to the close. readResponse
        // would not do for HEAD: it would trust Content-Length and take the next reply for the
        // body. The last request passed in must ask for the close, or the wait runs into its
        // limit.
        const auto exchange = [&](const QByteArray &requests) {
            QTcpSocket s;
            EXPECT_TRUE(connect(s));
            s.write(requests);
            QByteArray reply;
            EXPECT_TRUE(closedWithin(s, kPatienceMs, &reply));
            return reply;
        };
        const QByteArray target = "/cqroyale/cqroyale_affiche_scores.php?lang=es";
        const QByteArray byGet
            = exchange("GET " + target + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
        // HEAD leaves the connection open and the GET behind it closes it, so both replies end up
        // in one text.
        const QByteArray both = exchange("HEAD " + target + " HTTP/1.1\r\nHost: a\r\n\r\nGET " + kVersion
            + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
        const qsizetype headEnd = byGet.indexOf("\r\n\r\n");
        ASSERT_GT(headEnd, 0);
        EXPECT_TRUE(both.startsWith("HTTP/1.1 200 "));
        // Taken from the GET reply, so HEAD must announce the length of the page it does not send.
        const QByteArray length = test::lineWith(byGet, QStringLiteral("Content-Length:")).toUtf8();
        EXPECT_FALSE(length.isEmpty());
        EXPECT_TRUE(both.contains(length));
        // The second reply follows the first head at once.
        const qsizetype second = both.indexOf("\r\n\r\n") + 4;
        EXPECT_TRUE(both.mid(second).startsWith("HTTP/1.1 200 ")) << both.mid(second, 40).constData();
    }

    // Such a connection used to stay open until the idle timeout, holding a place.
    TEST_F(ScoreServerTest, ClosesRightAfterTheReplyWhenAskedOrSpokenToInHttp10)
    {
        startWith();
        // HTTP/1.0 closes by default and needs no header; HTTP/1.1 has to be asked.
        const QByteArray requests[] = {
            get(kVersion, "HTTP/1.0"),
            "GET " + kVersion + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
        };
        for (const QByteArray &request : requests) {
            QTcpSocket s;
            ASSERT_TRUE(connect(s));
            s.write(request);
            QByteArray buffer;
            const auto r = readResponse(s, buffer);
            ASSERT_TRUE(r.has_value()) << request.constData();
            // The reply must also say that the connection will close, not just do it.
            EXPECT_TRUE(r->headers.contains("\r\nConnection: close\r\n")) << request.constData();
            // Far below the idle timeout of 15 s.
            EXPECT_TRUE(closedWithin(s, 5000)) << request.constData();
        }
    }

    TEST_F(ScoreServerTest, CutsTricklingAndSilentClientsWithoutStallingOthers)
    {
        ConnectionLimits limits;
        // One second for a whole head, far less than the trickling client needs.
        limits.headTimeoutMs = 1000;
        startWith(limits);
        // One client sends a byte at a time, one sends nothing, and one has had a reply and then
        // stays quiet. The server must cut all three.
        QTcpSocket trickling, silent, answered;
        ASSERT_TRUE(connect(trickling));
        ASSERT_TRUE(connect(silent));
        ASSERT_TRUE(connect(answered));
        // A reply that ends restarts the deadline for the next head.
        answered.write(get(kVersion));
        QByteArray buffer;
        ASSERT_TRUE(readResponse(answered, buffer).has_value());
        // A byte every 100 ms never leaves the connection idle, but its head never ends.
        const QByteArray head = "GET " + kVersion + " HTTP/1.1\r\nX-Slow: " + QByteArray(1000, 'a');
        QElapsedTimer clock;
        clock.start();
        // At up to 100 ms a byte, more than 1000 bytes would take over 100 seconds. The loop
        // therefore ends when the server closes the connection, or after kPatienceMs if it does
        // not.
        for (qsizetype i = 0; i < head.size() && trickling.state() == QAbstractSocket::ConnectedState
             && clock.elapsed() < kPatienceMs;
             ++i) {
            trickling.write(head.mid(i, 1));
            trickling.waitForBytesWritten(100);
            trickling.waitForReadyRead(100);
        }
        // A new client must get its answer while the silent connections have not been read to
        // their end.
        EXPECT_EQ(statusOf(get(kVersion)), 200);
        EXPECT_TRUE(closedWithin(trickling, kPatienceMs));
        EXPECT_TRUE(closedWithin(silent, kPatienceMs));
        EXPECT_TRUE(closedWithin(answered, kPatienceMs));
    }

    // Beyond the cap a connection waits in the system's queue, unanswered,
    // until a place is free.
    TEST_F(ScoreServerTest, ConnectionsBeyondTheCapWaitForAFreePlace)
    {
        ConnectionLimits limits;
        limits.maxConnections = 2;
        // One serving thread: the library shares the cap out among its threads.
        startWith(limits, 1);
        QTcpSocket a, b, over;
        ASSERT_TRUE(connect(a));
        ASSERT_TRUE(connect(b));
        // A connect succeeds as soon as the system has taken the connection, which can be before
        // the server counts it. Without this wait the third client could get one of the two
        // places.
        ASSERT_TRUE(waitUntil([&] { return m_server->openConnections() == 2; }));
        // This succeeds although the server is full, because the system completes the connection
        // and queues it.
        ASSERT_TRUE(connect(over));
        over.write(get(kVersion));
        over.waitForBytesWritten(kPatienceMs);
        // Half a second without a byte shows that the request is waiting; the count below shows
        // that no third connection was let in.
        EXPECT_FALSE(over.waitForReadyRead(500));
        EXPECT_EQ(m_server->openConnections(), 2);
        // Frees a place. The request of the waiting client was sent long before and must now be
        // answered without being sent again.
        a.abort();
        QByteArray buffer;
        const auto r = readResponse(over, buffer);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->status, 200);
    }

    // One client used to be able to take every place, locking the others out.
    TEST_F(ScoreServerTest, LimitsTheConnectionsOfOneClient)
    {
        ConnectionLimits limits;
        // All sockets here come from the loopback address, so they count as one client.
        limits.maxConnectionsPerClient = 2;
        startWith(limits);
        QTcpSocket a, b, over;
        ASSERT_TRUE(connect(a));
        ASSERT_TRUE(connect(b));
        ASSERT_TRUE(waitUntil([&] { return m_server->openConnections() == 2; }));
        ASSERT_TRUE(connect(over));
        // Unlike a connection beyond the total cap, this one is closed and not left waiting.
        EXPECT_TRUE(closedWithin(over, kPatienceMs));
        // The two connections within the limit must still work after the third was turned away.
        for (QTcpSocket *s : { &a, &b }) {
            s->write(get(kVersion));
            QByteArray buffer;
            const auto r = readResponse(*s, buffer);
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->status, 200);
        }
        a.abort();
        // The place is free once the server has noticed the abort. A request sent earlier could
        // still count as the third and be closed.
        ASSERT_TRUE(waitUntil([&] { return m_server->openConnections() < 2; }));
        EXPECT_EQ(statusOf(get(kVersion)), 200);
    }

    TEST_F(ScoreServerTest, RefusesToStartWhenThePortIsTaken)
    {
        QTcpServer other;
        // Holds a port that the system picked, so the server below is certain to find it in use.
        ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
        ServerConfig config;
        config.port = other.serverPort();
        config.database = m_fixture.connection();
        config.baseDir = m_fixture.baseDir();
        config.accessLog.clear();
        ScoreServer server(config);
        QString error;
        EXPECT_FALSE(server.start(&error));
        // The message must name the port, so that whoever starts the server knows which one to
        // free.
        EXPECT_TRUE(error.contains(QString::number(config.port))) << error.toStdString();
    }

    TEST_F(ScoreServerTest, AccessLogHasALinePerRequestAndNoPersonalData)
    {
        startWith();
        const QByteArray insert
            = "/cqroyale/cqroyale_insert_score.php?pseudo=SecretName&email=secret%40mail.org"
              "&temps=10&nbcoups=3&nbpions=4&nbcouleurs=6&doublons=0&temps_nbcoups=0&trous=0&partie="
            + QByteArray::fromStdString(test::wonRecord({ 4, 6, false, false }, 3));
        // The insert succeeds, so the name and the address did pass through the server before the
        // log is searched for them.
        EXPECT_EQ(statusOf(get(insert)), 200);
        EXPECT_EQ(statusOf(get("/cqroyale/SecretPath")), 404);
        m_server.reset();
        const QByteArray text = accessLog();
        EXPECT_EQ(text.count('\n'), 2);
        // A known path is logged without its query. The unknown path must not appear as it was
        // sent, since it holds "Secret" too.
        EXPECT_TRUE(text.contains("GET /cqroyale/cqroyale_insert_score.php 200"));
        for (const char *personal : { "Secret", "secret", "127.0.0.1", "partie" })
            EXPECT_FALSE(text.contains(personal)) << personal;
    }

    // Refused heads were answered but left no trace for the operator.
    TEST_F(ScoreServerTest, AccessLogRecordsRefusedHeads)
    {
        ConnectionLimits limits;
        limits.maxRequestLine = 1024;
        startWith(limits);
        // The scanner refuses this one after reading its target, so the log can name the path. The
        // next one, with 100000 letters, does not get that far and its line has dashes for method
        // and path.
        EXPECT_EQ(statusOf(get(kVersion + "?" + QByteArray(2000, 'a'))), 414);
        EXPECT_EQ(statusOf(get(kVersion + "?" + QByteArray(100000, 'a'))), 414);
        EXPECT_EQ(
            statusOf("GET /cqroyale HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(100) + "\r\n"), 431);
        EXPECT_EQ(statusOf("GET /cqroyale HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello"), 413);
        EXPECT_EQ(statusOf(get(kVersion, "HTTP/9.9")), 505);
        m_server.reset();
        const QByteArray text = accessLog();
        // Five requests, five lines: none is missing and none is logged twice.
        EXPECT_EQ(text.count('\n'), 5) << text.constData();
        // The dashes stand where no method and path were known, as with the refused version 9.9.
        for (const char *line : { "GET /cqroyale/cqroyale_sendversion.php 414 ", "- - 414 ",
                 "GET /cqroyale 431 ", "GET /cqroyale 413 ", "- - 505 " })
            EXPECT_TRUE(text.contains(line)) << line;
    }

} // namespace
} // namespace cq
