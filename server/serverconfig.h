#pragma once

#include <QHostAddress>
#include <QString>
#include <optional>

namespace cq
{

// What one client may cost the server before it is cut off.
struct ConnectionLimits {
    int maxConnections = 1000; // open at once, over all workers
    // Open at once from one address; 0 for none, behind a reverse proxy through
    // which every client comes from the proxy's address.
    int maxConnectionsPerClient = 32;
    // Bytes a connection may hold: its request head, what it sent ahead, the
    // head of its reply. A connection answers one request at a time and reads
    // no further while its reply waits, so this bounds it whatever it sends.
    int connectionMemory = 32768;
    int maxRequestLine = 8192; // bytes of "GET target HTTP/1.1"
    int maxHeadBytes = 16384; // request line and headers together
    int maxHeaders = 64;
    // From the connection's start, or the end of its last reply, to the end of
    // the next request's head: a client trickling its head is cut off, and so
    // is one that stays silent between requests.
    int headTimeoutMs = 10000;
    // Without a byte either way, a reply being sent included; counted in whole seconds.
    int idleTimeoutMs = 15000;
};

struct ServerConfig {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8642;
    QString database = QStringLiteral("sqlite:cqroyale.db");
    QString version; // the game's own version unless configured
    QString downloadDir = QStringLiteral("telechargement");
    // The Debian package in the download folder that the home page offers to
    // Linux players; empty: none.
    QString debianPackage;
    QString accessLog = QStringLiteral("-"); // "-" standard output, empty: none, else a file
    QString baseDir; // relative paths of this file are taken from here
    int workers = 2;
    ConnectionLimits limits;
};

// Reads an INI file (sections [server], [database], [game], [limits]); an empty
// path gives the defaults, relative to the working folder. Unknown keys and
// values out of range are refused so that a typo never passes silently.
std::optional<ServerConfig> loadServerConfig(const QString &path, QString *error);

} // namespace cq
