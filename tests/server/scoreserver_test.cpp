#include "server/scoreserver.h"
#include "servertestsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    struct Response {
        int status = 0;
        QByteArray headers;
        QByteArray body;
    };

    bool fill(QTcpSocket &s, QByteArray &buffer, qsizetype wanted, QElapsedTimer &clock)
    {
        while (buffer.size() < wanted && clock.elapsed() < 5000) {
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
            if (!fill(s, buffer, buffer.size() + 1, clock))
                return std::nullopt;
        }
        const qsizetype end = buffer.indexOf("\r\n\r\n") + 4;
        Response r;
        r.headers = buffer.left(end);
        r.status = r.headers.mid(9, 3).toInt();
        const qsizetype at = r.headers.toLower().indexOf("content-length: ");
        const qsizetype length
            = at < 0 ? 0 : r.headers.mid(at + 16, r.headers.indexOf('\r', at) - at - 16).toLongLong();
        if (!fill(s, buffer, end + length, clock))
            return std::nullopt;
        r.body = buffer.mid(end, length);
        buffer.remove(0, end + length);
        return r;
    }

    QByteArray get(const QByteArray &target)
    {
        return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }

    bool closedSoon(QTcpSocket &s, int withinMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (s.state() == QAbstractSocket::ConnectedState && clock.elapsed() < withinMs) {
            s.waitForReadyRead(50);
            s.readAll();
        }
        return s.state() != QAbstractSocket::ConnectedState;
    }

    class ScoreServerTest : public ::testing::Test
    {
    protected:
        void startWith(const ConnectionLimits &limits = {})
        {
            ServerConfig config;
            config.port = 0;
            config.database = m_fixture.connection();
            config.baseDir = m_fixture.baseDir();
            config.downloadDir = m_fixture.baseDir();
            config.accessLog = QStringLiteral("access.log");
            config.version = QStringLiteral("1.1");
            config.limits = limits;
            m_server = std::make_unique<ScoreServer>(config);
            QString error;
            ASSERT_TRUE(m_server->start(&error)) << error.toStdString();
        }

        void connect(QTcpSocket &s)
        {
            s.connectToHost(QHostAddress::LocalHost, m_server->port());
            ASSERT_TRUE(s.waitForConnected(2000));
        }

        std::optional<Response> exchange(const QByteArray &request)
        {
            QTcpSocket s;
            connect(s);
            s.write(request);
            QByteArray buffer;
            return readResponse(s, buffer);
        }

        test::StoreFixture m_fixture { test::StoreFixture::Backend::Sqlite };
        std::unique_ptr<ScoreServer> m_server;
    };

    TEST_F(ScoreServerTest, AnswersTheGameOverARealSocket)
    {
        startWith();
        const auto r = exchange(get("/cqroyale/cqroyale_sendversion.php"));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->status, 200);
        EXPECT_TRUE(r->headers.contains("Content-Type: text/html; charset=utf-8"));
        EXPECT_TRUE(r->body.contains("\nversion:1.1\n"));
    }

    TEST_F(ScoreServerTest, AnswersPipelinedRequestsInOrder)
    {
        startWith();
        QTcpSocket s;
        connect(s);
        s.write(get("/cqroyale/cqroyale_sendversion.php")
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

    // The URL class would turn a stray "%" into "%25" and hide it; the raw target does not.
    TEST_F(ScoreServerTest, RefusesAStrayPercentThatTheUrlClassWouldRepair)
    {
        startWith();
        const QByteArray insert
            = "/cqroyale/cqroyale_insert_score.php?pseudo=50%&email=a%40b&temps=10&nbcoups=3"
              "&nbpions=4&nbcouleurs=6&doublons=0&temps_nbcoups=0&trous=0&partie="
            + QByteArray::fromStdString(test::wonRecord({ 4, 6, false, false }, 3));
        EXPECT_EQ(exchange(get(insert))->status, 400);
        EXPECT_EQ(exchange(get("/cqroyale/cqroyale_affiche_scores.php?lang=f%r"))->status, 400);
        EXPECT_EQ(exchange(get("/cqroyale/cqroyale_affiche_scores.php?lang=%66r"))->status, 200);
        const auto check = exchange(
            get("/cqroyale/"
                "cqroyale_meilleur_temps.php?nbpions=4&nbcouleurs=6&doublons=0&trous=0&nbcoups=3&temps=9"));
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
            int status;
        } cases[] = {
            { get("/cqroyale/cqroyale_sendversion.php?" + QByteArray(2000, 'a')), 414 },
            { "GET /cqroyale HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(11) + "\r\n", 431 },
            { "GET /cqroyale HTTP/1.1\r\nX-Big: " + QByteArray(5000, 'b') + "\r\n\r\n", 431 },
            { "GET /cqroyale HTTP/1.1\r\nContent-Length: 100000000\r\n\r\nxxxx", 413 },
        };
        for (const auto &c : cases) {
            QTcpSocket s;
            connect(s);
            s.write(c.request);
            QByteArray buffer;
            const auto r = readResponse(s, buffer);
            ASSERT_TRUE(r.has_value()) << c.status;
            EXPECT_EQ(r->status, c.status);
            EXPECT_TRUE(closedSoon(s, 2000)) << c.status;
        }
        EXPECT_EQ(exchange(get("/cqroyale/cqroyale_sendversion.php"))->status, 200);
    }

    TEST_F(ScoreServerTest, CutsSlowAndIdleClientsWithoutStallingOthers)
    {
        ConnectionLimits limits;
        limits.headTimeoutMs = 300;
        limits.idleTimeoutMs = 300;
        startWith(limits);
        QTcpSocket slow, idle;
        connect(slow);
        connect(idle);
        slow.write("GET /cqroyale/cqroyale_sendversion.php HTTP/1.1\r\nHo");
        slow.waitForBytesWritten(1000);
        EXPECT_EQ(exchange(get("/cqroyale/cqroyale_sendversion.php"))->status, 200);
        EXPECT_TRUE(closedSoon(slow, 3000));
        EXPECT_TRUE(closedSoon(idle, 3000));
    }

    TEST_F(ScoreServerTest, ClosesConnectionsBeyondTheCapAndTakesNewOnesOnceFreed)
    {
        ConnectionLimits limits;
        limits.maxConnections = 2;
        startWith(limits);
        QTcpSocket a, b, over;
        connect(a);
        connect(b);
        QElapsedTimer clock;
        clock.start();
        while (m_server->openConnections() < 2 && clock.elapsed() < 2000)
            QThread::msleep(10);
        connect(over);
        EXPECT_TRUE(closedSoon(over, 2000));
        a.abort();
        clock.restart();
        while (m_server->openConnections() > 1 && clock.elapsed() < 2000)
            QThread::msleep(10);
        EXPECT_EQ(exchange(get("/cqroyale/cqroyale_sendversion.php"))->status, 200);
    }

    TEST_F(ScoreServerTest, RefusesToStartWhenThePortIsTaken)
    {
        QTcpServer other;
        ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
        ServerConfig config;
        config.port = other.serverPort();
        config.database = m_fixture.connection();
        config.baseDir = m_fixture.baseDir();
        config.accessLog.clear();
        ScoreServer server(config);
        QString error;
        EXPECT_FALSE(server.start(&error));
        EXPECT_TRUE(error.contains(QString::number(config.port))) << error.toStdString();
    }

    TEST_F(ScoreServerTest, DownloadAnnouncesItsSizeAndSendsItWhole)
    {
        startWith();
        QByteArray content;
        for (int i = 0; i < 300000; ++i)
            content += char(i * 7);
        QFile f(m_fixture.baseDir() + QStringLiteral("/CQRoyale.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        const auto r = exchange(get("/cqroyale/telechargement/CQRoyale.exe"));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->headers.contains("Content-Length: " + QByteArray::number(content.size())));
        EXPECT_EQ(r->body, content);
    }

    TEST_F(ScoreServerTest, AccessLogHasALinePerRequestAndNoPersonalData)
    {
        startWith();
        const QByteArray insert
            = "/cqroyale/cqroyale_insert_score.php?pseudo=SecretName&email=secret%40mail.org"
              "&temps=10&nbcoups=3&nbpions=4&nbcouleurs=6&doublons=0&temps_nbcoups=0&trous=0&partie="
            + QByteArray::fromStdString(test::wonRecord({ 4, 6, false, false }, 3));
        EXPECT_EQ(exchange(get(insert))->status, 200);
        EXPECT_EQ(exchange(get("/cqroyale/SecretPath"))->status, 404);
        m_server.reset();
        QFile log(m_fixture.baseDir() + QStringLiteral("/access.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        EXPECT_EQ(text.count('\n'), 2);
        EXPECT_TRUE(text.contains("GET /cqroyale/cqroyale_insert_score.php 200"));
        for (const char *personal : { "Secret", "secret", "127.0.0.1", "partie" })
            EXPECT_FALSE(text.contains(personal)) << personal;
    }

} // namespace
} // namespace cq
