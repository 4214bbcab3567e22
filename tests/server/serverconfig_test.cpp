#include "server/serverconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    std::optional<ServerConfig> load(const QTemporaryDir &dir, const QByteArray &text, QString *error)
    {
        const QString path = dir.filePath(QStringLiteral("server.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        f.close();
        return loadServerConfig(path, error);
    }

    TEST(ServerConfig, DefaultsListenOnLoopbackWithTheEmbeddedDatabase)
    {
        QString error;
        const auto config = loadServerConfig(QString(), &error);
        ASSERT_TRUE(config.has_value());
        EXPECT_EQ(config->address, QHostAddress(QHostAddress::LocalHost));
        EXPECT_EQ(config->port, 8642);
        EXPECT_EQ(config->database, QStringLiteral("sqlite:cqroyale.db"));
        EXPECT_EQ(config->version, QStringLiteral("1.1"));
    }

    TEST(ServerConfig, ReadsEveryKeyAndTakesRelativePathsFromTheFilesFolder)
    {
        QTemporaryDir dir;
        QString error;
        const auto config = load(dir,
            "[server]\naddress=0.0.0.0\nport=9000\nworkers=4\n[database]\n"
            "connection=postgresql://cq@db.example:5433/scores\n[game]\nversion=1.2\ndownload_dir=files\n"
            "[limits]\nmax_connections=50\nhead_timeout_ms=2000\n",
            &error);
        ASSERT_TRUE(config.has_value()) << error.toStdString();
        EXPECT_EQ(config->address, QHostAddress(QStringLiteral("0.0.0.0")));
        EXPECT_EQ(config->port, 9000);
        EXPECT_EQ(config->workers, 4);
        EXPECT_EQ(config->database, QStringLiteral("postgresql://cq@db.example:5433/scores"));
        EXPECT_EQ(config->version, QStringLiteral("1.2"));
        EXPECT_EQ(config->downloadDir, QDir(dir.path()).filePath(QStringLiteral("files")));
        EXPECT_EQ(config->baseDir, dir.path());
        EXPECT_EQ(config->limits.maxConnections, 50);
        EXPECT_EQ(config->limits.headTimeoutMs, 2000);
    }

    // A typo in a key or a value must stop the server, not pass silently.
    TEST(ServerConfig, RefusesUnknownKeysAndBadValues)
    {
        const QByteArray cases[] = { "[server]\nprot=9000\n", "[server]\nport=70000\n",
            "[server]\naddress=localhorst\n", "[server]\nworkers=0\n", "[game]\nversion=\n",
            "[game]\nversion=1.2<b>\n", "[limits]\nmax_headers=x\n" };
        for (const QByteArray &text : cases) {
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
