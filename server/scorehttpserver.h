#pragma once

#include "accesslog.h"
#include "handlers.h"
#include "scorestore.h"
#include "serverconfig.h"

#include <QAbstractHttpServer>
#include <memory>

namespace cq
{

// Qt's HTTP server with our routes behind it. Every handler answers at once,
// synchronously, which keeps the answers of pipelined requests in order.
class ScoreHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    ScoreHttpServer(const ServerConfig &config, AccessLog &log, QObject *parent = nullptr);
    ~ScoreHttpServer() override;

    // Opened by the thread that serves, as a database connection belongs to its thread.
    void setStore(std::unique_ptr<ScoreStore> store);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Reply answer(const QHttpServerRequest &request, QTcpSocket *socket, QByteArray &method, QByteArray &path);

    const ServerConfig &m_config;
    AccessLog &m_log;
    std::unique_ptr<ScoreStore> m_store;
};

} // namespace cq
