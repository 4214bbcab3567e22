// Resident memory of cqroyale-server while clients pipeline requests and never
// read the replies: the growth must stay near one reply and the configured
// connection memory per client, whatever the number of requests sent.
// Usage: server_memory PATH/TO/cqroyale-server [requests per client]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

// Reads the resident size from the process's status file in /proc, so it works on Linux only.
// Gives 0 when the file cannot be opened or has no VmRSS line.
qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

bool fetch(quint16 port, const QByteArray &target)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(5000))
        return false;
    // Connection: close makes the server end the connection after its reply, which ends the read
    // loop below without waiting out the 5 seconds.
    s.write("GET " + target + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    while (s.waitForReadyRead(5000))
        reply += s.readAll();
    return reply.startsWith("HTTP/1.1 200");
}

// Clients that send `requests` pipelined requests each and read nothing; the
// server's growth in kB once the system takes no more of them.
qint64 growth(qint64 pid, quint16 port, const QByteArray &target, int clients, int requests)
{
    const qint64 before = residentKb(pid);
    // For the score table one request is 71 bytes, so the default 20000 make 1,420,000 bytes for
    // each client.
    const QByteArray all = ("GET " + target + " HTTP/1.1\r\nHost: a\r\n\r\n").repeated(requests);
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < clients; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        // Without this limit Qt would take in the replies while it waits for writes. With it the
        // system's receive buffer fills up and the server can send no more.
        s->setReadBufferSize(1);
        s->connectToHost(QHostAddress::LocalHost, port);
        if (!s->waitForConnected(5000))
            return -1;
        // Only queues the bytes: no event loop runs here, so they leave during the
        // waitForBytesWritten calls below.
        s->write(all);
        sockets.push_back(std::move(s));
    }
    QElapsedTimer clock;
    clock.start();
    // Each pass gives every socket up to 50 ms, so five blocked clients take about 250 ms a pass
    // and all of them advance together.
    while (clock.elapsed() < 3000) {
        for (auto &s : sockets)
            s->waitForBytesWritten(50);
    }
    // Measured while the connections are still open, as the server may release their memory once
    // they close.
    const qint64 after = residentKb(pid);
    // Drops what is still unsent; a normal disconnect would first try to write it.
    for (auto &s : sockets)
        s->abort();
    return after - before;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: server_memory PATH/TO/cqroyale-server [requests per client]\n");
        return 2;
    }
    const int requests = argc > 2 ? std::atoi(argv[2]) : 20000;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("telechargement"));
    QFile exe(dir.filePath(QStringLiteral("telechargement/CQRoyale.exe")));
    exe.open(QIODevice::WriteOnly);
    exe.write(QByteArray(300000, 'x'));
    exe.close();
    QFile ini(dir.filePath(QStringLiteral("server.ini")));
    ini.open(QIODevice::WriteOnly);
    // Port 0 lets the system choose a free port; the real one is read from the server's output
    // below.
    ini.write("[server]\nport=0\naccess_log=\n[limits]\nmax_connections_per_client=0\n");
    ini.close();
    QProcess server;
    // The line with the port is found whether the server writes it to standard output or standard
    // error, and so is the message shown on failure.
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QString::fromLocal8Bit(argv[1]), { QStringLiteral("--config"), ini.fileName() });
    QByteArray seen;
    while (!seen.contains('\n') && server.waitForReadyRead(5000))
        seen += server.readAll();
    // The number must end the output read so far, since toUInt gives 0 for text with anything else
    // in it; 0 is then taken as a failed start.
    const quint16 port = quint16(seen.mid(seen.indexOf("port ") + 5).trimmed().toUInt());
    if (port == 0) {
        std::fprintf(stderr, "the server did not start: %s\n", seen.constData());
        return 1;
    }
    const QByteArray table = "/cqroyale/cqroyale_affiche_scores.php?lang=fr";
    // Each serving thread opens its database on its first request.
    for (int i = 0; i < 8; ++i)
        fetch(port, table);
    const qint64 pid = server.processId();
    std::printf("server at start: %lld kB resident\n", residentKb(pid));
    // The cases run in turn on the same server. growth takes a new starting size for each, so
    // memory kept from an earlier case is not counted again.
    const struct {
        const char *what;
        QByteArray target;
        int clients;
    } cases[] = {
        { "score table, 1 client", table, 1 },
        { "score table, 5 clients", table, 5 },
        { "download (300,000 bytes), 1 client", "/cqroyale/telechargement/CQRoyale.exe", 1 },
    };
    for (const auto &c : cases)
        std::printf("%-38s %6d requests each: %+6lld kB\n", c.what, requests,
            growth(pid, port, c.target, c.clients, requests));
    server.kill();
    server.waitForFinished();
    return 0;
}
