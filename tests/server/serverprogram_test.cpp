#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace
{

QString writeConfig(const QTemporaryDir &dir, quint16 port)
{
    const QString path = dir.filePath(QStringLiteral("server.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("[server]\nport=" + QByteArray::number(port) + "\naccess_log=\n");
    return path;
}

bool waitForText(QProcess &p, const QByteArray &text, QByteArray &seen)
{
    while (!seen.contains(text)) {
        if (!p.waitForReadyRead(5000))
            return false;
        seen += p.readAll();
    }
    return true;
}

TEST(ServerProgram, StopsCleanlyOnSigterm)
{
    QTemporaryDir dir;
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.setWorkingDirectory(dir.path());
    server.start(QStringLiteral(CQ_SERVER_EXE), { QStringLiteral("--config"), writeConfig(dir, 0) });
    QByteArray seen;
    ASSERT_TRUE(waitForText(server, "listening on 127.0.0.1 port", seen)) << seen.constData();
    ::kill(server.processId(), SIGTERM);
    ASSERT_TRUE(server.waitForFinished(5000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("cqroyale.db"))));
}

TEST(ServerProgram, ExitsNonZeroWhenItCannotListenOrReadItsConfiguration)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    QTemporaryDir dir;
    const QStringList cases[] = { { QStringLiteral("--config"), writeConfig(dir, taken.serverPort()) },
        { QStringLiteral("--config"), dir.filePath(QStringLiteral("missing.ini")) } };
    for (const QStringList &args : cases) {
        QProcess server;
        server.setWorkingDirectory(dir.path());
        server.start(QStringLiteral(CQ_SERVER_EXE), args);
        ASSERT_TRUE(server.waitForFinished(5000)) << args.join(u' ').toStdString();
        EXPECT_NE(server.exitCode(), 0) << args.join(u' ').toStdString();
    }
}

} // namespace
