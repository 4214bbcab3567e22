#include "serverconfig.h"

#include "debianpackage.h"
#include "game/version.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <functional>

namespace cq
{

namespace
{

    using Apply = std::function<bool(ServerConfig &, const QString &)>;

    Apply integer(int ServerConfig::*field, int low, int high)
    {
        return [=](ServerConfig &c, const QString &v) {
            bool ok = false;
            const int n = v.toInt(&ok);
            return ok && n >= low && n <= high && ((c.*field = n), true);
        };
    }

    Apply limit(int ConnectionLimits::*field, int low, int high)
    {
        return [=](ServerConfig &c, const QString &v) {
            bool ok = false;
            const int n = v.toInt(&ok);
            return ok && n >= low && n <= high && ((c.limits.*field = n), true);
        };
    }

    Apply text(QString ServerConfig::*field)
    {
        return [=](ServerConfig &c, const QString &v) { return (c.*field = v), true; };
    }

    // Every key of the file, once: its name and how it is read.
    const QList<std::pair<QString, Apply>> &keys()
    {
        static const QList<std::pair<QString, Apply>> table {
            { QStringLiteral("server/address"),
                [](ServerConfig &c, const QString &v) { return c.address.setAddress(v); } },
            { QStringLiteral("server/port"),
                [](ServerConfig &c, const QString &v) {
                    bool ok = false;
                    const int n = v.toInt(&ok);
                    return ok && n >= 0 && n <= 65535 && ((c.port = quint16(n)), true);
                } },
            { QStringLiteral("server/workers"), integer(&ServerConfig::workers, 1, 64) },
            { QStringLiteral("server/access_log"), text(&ServerConfig::accessLog) },
            { QStringLiteral("database/connection"), text(&ServerConfig::database) },
            { QStringLiteral("game/version"),
                [](ServerConfig &c, const QString &v) {
                    // The version ends its line in the reply; a break or markup would end it early.
                    const bool clean
                        = !v.isEmpty() && !v.contains(u'\n') && !v.contains(u'\r') && !v.contains(u'<');
                    return clean && ((c.version = v), true);
                } },
            { QStringLiteral("game/download_dir"), text(&ServerConfig::downloadDir) },
            { QStringLiteral("game/debian_package"),
                [](ServerConfig &c, const QString &v) {
                    // A file name of the download folder, never a path out of it.
                    return (v.isEmpty() || nomPaquetValide(v)) && ((c.debianPackage = v), true);
                } },
            { QStringLiteral("limits/max_connections"), limit(&ConnectionLimits::maxConnections, 1, 100000) },
            { QStringLiteral("limits/max_connections_per_client"),
                limit(&ConnectionLimits::maxConnectionsPerClient, 0, 100000) },
            { QStringLiteral("limits/connection_memory"),
                limit(&ConnectionLimits::connectionMemory, 8192, 1048576) },
            { QStringLiteral("limits/max_request_line"),
                limit(&ConnectionLimits::maxRequestLine, 256, 65536) },
            { QStringLiteral("limits/max_head_bytes"), limit(&ConnectionLimits::maxHeadBytes, 512, 262144) },
            { QStringLiteral("limits/max_headers"), limit(&ConnectionLimits::maxHeaders, 4, 1000) },
            { QStringLiteral("limits/head_timeout_ms"),
                limit(&ConnectionLimits::headTimeoutMs, 100, 600000) },
            { QStringLiteral("limits/idle_timeout_ms"),
                limit(&ConnectionLimits::idleTimeoutMs, 1000, 3600000) },
        };
        return table;
    }

    bool readFile(const QString &path, ServerConfig &config, QString *error)
    {
        QSettings ini(path, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError) {
            *error = QStringLiteral("cannot read %1").arg(path);
            return false;
        }
        for (const QString &key : ini.allKeys()) {
            const auto it
                = std::find_if(keys().begin(), keys().end(), [&](const auto &k) { return k.first == key; });
            if (it == keys().end()) {
                *error = QStringLiteral("unknown setting %1").arg(key);
                return false;
            }
            if (!it->second(config, ini.value(key).toString().trimmed())) {
                *error = QStringLiteral("bad value for %1").arg(key);
                return false;
            }
        }
        return true;
    }

} // namespace

std::optional<ServerConfig> loadServerConfig(const QString &path, QString *error)
{
    ServerConfig config;
    config.version = QString::fromLatin1(kVersion);
    config.baseDir = QDir::currentPath();
    if (!path.isEmpty()) {
        if (!QFileInfo(path).isFile()) {
            *error = QStringLiteral("no configuration file %1").arg(path);
            return std::nullopt;
        }
        config.baseDir = QFileInfo(path).absolutePath();
        if (!readFile(path, config, error))
            return std::nullopt;
    }
    config.downloadDir = QDir(config.baseDir).absoluteFilePath(config.downloadDir);
    return config;
}

} // namespace cq
