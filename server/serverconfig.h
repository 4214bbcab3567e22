#pragma once

#include <QHostAddress>
#include <QString>
#include <optional>

namespace cq
{

// What one client may cost the server before it is cut off.
struct ConnectionLimits {
    int maxConnections = 1000; // open at once, over all workers
    int maxRequestLine = 8192; // bytes of "GET target HTTP/1.1"
    int maxHeadBytes = 16384; // request line and headers together
    int maxHeaders = 64;
    int headTimeoutMs = 10000; // from the first byte of a request to its last header
    int idleTimeoutMs = 15000; // without a byte either way between requests
};

struct ServerConfig {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8642;
    QString database = QStringLiteral("sqlite:cqroyale.db");
    QString version; // the game's own version unless configured
    QString downloadDir = QStringLiteral("telechargement");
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
