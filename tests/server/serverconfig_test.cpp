/*
 * Checks how the server's configuration is read: the values taken without a file, the values taken
 * from a file, and the texts that must be refused. Most tests write a short ini text into a
 * temporary folder and load it, then compare the resulting fields. A refusal has to give both an
 * empty result and an error message. The example file shipped to operators is loaded too and
 * compared with the defaults, so the two cannot drift apart unnoticed.
 */
#include "server/serverconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    // The file is closed before it is loaded, because closing flushes what QFile still buffers. It
    // lies directly in the given folder, which is what relative paths in the text are resolved
    // against.
    std::optional<ServerConfig> load(const QTemporaryDir &dir, const QByteArray &text, QString *error)
    {
        const QString path = dir.filePath(QStringLiteral("server.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        f.close();
        return loadServerConfig(path, error);
    }

    // An empty path means that no file was named, which is not an error. A named file that is
    // missing is one, as the last check of RefusesUnknownKeysAndBadValues shows.
    TEST(ServerConfig, DefaultsListenOnLoopbackWithTheEmbeddedDatabase)
    {
        QString error;
        const auto config = loadServerConfig(QString(), &error);
        ASSERT_TRUE(config.has_value());
        EXPECT_EQ(config->address, QHostAddress(QHostAddress::LocalHost));
        EXPECT_EQ(config->port, 8642);
        EXPECT_EQ(config->database, QStringLiteral("sqlite:cqroyale.db"));
        EXPECT_EQ(config->version, QStringLiteral("1.1"));
        EXPECT_EQ(config->limits.maxConnectionsPerClient, 32);
    }

    TEST(ServerConfig, ReadsEveryKeyAndTakesRelativePathsFromTheFilesFolder)
    {
        QTemporaryDir dir;
        QString error;
        // The database address must come through as written, while download_dir=files becomes the
        // folder "files" next to server.ini. A max_connections_per_client of 0 is a legal value
        // here, whereas -1 is refused below.
        const auto config = load(dir,
            "[server]\naddress=0.0.0.0\nport=9000\nworkers=4\n[database]\n"
            "connection=postgresql://cq@db.example:5433/scores\n[game]\nversion=1.2\ndownload_dir=files\n"
            "debian_package=colorquest-royale_1.2-1_amd64.deb\n"
            "[limits]\nmax_connections=50\nhead_timeout_ms=2000\nmax_connections_per_client=0\n"
            "connection_memory=65536\n",
            &error);
        ASSERT_TRUE(config.has_value()) << error.toStdString();
        EXPECT_EQ(config->address, QHostAddress(QStringLiteral("0.0.0.0")));
        EXPECT_EQ(config->port, 9000);
        EXPECT_EQ(config->workers, 4);
        EXPECT_EQ(config->database, QStringLiteral("postgresql://cq@db.example:5433/scores"));
        EXPECT_EQ(config->version, QStringLiteral("1.2"));
        EXPECT_EQ(config->downloadDir, QDir(dir.path()).filePath(QStringLiteral("files")));
        EXPECT_EQ(config->debianPackage, QStringLiteral("colorquest-royale_1.2-1_amd64.deb"));
        EXPECT_EQ(config->baseDir, dir.path());
        EXPECT_EQ(config->limits.maxConnections, 50);
        EXPECT_EQ(config->limits.headTimeoutMs, 2000);
        EXPECT_EQ(config->limits.maxConnectionsPerClient, 0);
        EXPECT_EQ(config->limits.connectionMemory, 65536);
    }

    // Operators copy the example: every key in it must be one the server reads,
    // with the value the server takes anyway.
    TEST(ServerConfig, ExampleFileHoldsTheDefaults)
    {
        QString error;
        // CQ_SERVER_EXAMPLE is a path set by the build. An unknown key in that file makes the load
        // itself fail, so this step already proves that the server knows each key in it.
        const auto example = loadServerConfig(QStringLiteral(CQ_SERVER_EXAMPLE), &error);
        ASSERT_TRUE(example.has_value()) << error.toStdString();
        const auto defaults = loadServerConfig(QString(), &error);
        ASSERT_TRUE(defaults.has_value()) << error.toStdString();
        const ConnectionLimits &e = example->limits, &d = defaults->limits;
        EXPECT_EQ(example->port, defaults->port);
        EXPECT_EQ(example->workers, defaults->workers);
        EXPECT_EQ(example->database, defaults->database);
        // The two tuples must list the same limits in the same order. A limit added to
        // ConnectionLimits is not compared until it is added to both.
        EXPECT_EQ(std::tuple(e.maxConnections, e.maxConnectionsPerClient, e.connectionMemory,
                      e.maxRequestLine, e.maxHeadBytes, e.maxHeaders, e.headTimeoutMs, e.idleTimeoutMs),
            std::tuple(d.maxConnections, d.maxConnectionsPerClient, d.connectionMemory, d.maxRequestLine,
                d.maxHeadBytes, d.maxHeaders, d.headTimeoutMs, d.idleTimeoutMs));
    }

    // A typo in a key or a value must stop the server, not pass silently.
    TEST(ServerConfig, RefusesUnknownKeysAndBadValues)
    {
        // Each text breaks one rule: a misspelt key, a port above 65535, an address that is not
        // one, zero workers, an empty version or one with markup in it, a limit that is not a
        // number, is negative or is too small, and a package name that has a folder in it, the
        // wrong ending, or nothing before ".deb".
        const QByteArray cases[]
            = { "[server]\nprot=9000\n", "[server]\nport=70000\n", "[server]\naddress=localhorst\n",
                  "[server]\nworkers=0\n", "[game]\nversion=\n", "[game]\nversion=1.2<b>\n",
                  "[limits]\nmax_headers=x\n", "[limits]\nmax_connections_per_client=-1\n",
                  "[limits]\nconnection_memory=1024\n", "[limits]\nidle_timeout_ms=300\n",
                  "[game]\ndebian_package=../cqroyale.deb\n", "[game]\ndebian_package=a/cqroyale.deb\n",
                  "[game]\ndebian_package=cqroyale.exe\n", "[game]\ndebian_package=.deb\n" };
        for (const QByteArray &text : cases) {
            // The folder and the error string are new for each case, so a message left by an
            // earlier case cannot pass for this one's.
            QTemporaryDir dir;
            QString error;
            EXPECT_FALSE(load(dir, text, &error).has_value()) << text.constData();
            EXPECT_FALSE(error.isEmpty());
        }
        QString error;
        EXPECT_FALSE(loadServerConfig(QStringLiteral("does-not-exist.ini"), &error).has_value());
    }

} // namespace
} // namespace cq
