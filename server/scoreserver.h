#pragma once

#include "accesslog.h"
#include "handlers.h"
#include "serverconfig.h"

#include <QByteArrayView>
#include <memory>

namespace cq
{

class HttpDaemon;

// The whole server: the access log, the database and the HTTP daemon whose
// serving threads each keep a database connection of their own.
class ScoreServer
{
public:
    explicit ScoreServer(ServerConfig config);
    ~ScoreServer();
    ScoreServer(const ScoreServer &) = delete;
    ScoreServer &operator=(const ScoreServer &) = delete;

    // Opens the log, checks that the database can be written, then listens;
    // false with the reason when any step fails.
    bool start(QString *error);
    quint16 port() const;
    int openConnections() const;
    // For log rotation: the log file is closed and opened again by its name.
    void reopenLog();

private:
    Reply answer(QByteArrayView method, QByteArrayView rawTarget, const RequestHeads &heads);
    bool probeDatabase(QString *error) const;

    ServerConfig m_config;
    std::unique_ptr<AccessLog> m_log;
    std::unique_ptr<HttpDaemon> m_http;
};

} // namespace cq
