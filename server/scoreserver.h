#pragma once

#include "accesslog.h"
#include "serverconfig.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <vector>

class QThread;

namespace cq
{

class ServerWorker;

// The whole server: a few worker threads sharing the configured port, each
// with its listening socket, its HTTP server and its database connection.
class ScoreServer : public QObject
{
    Q_OBJECT

public:
    explicit ScoreServer(ServerConfig config, QObject *parent = nullptr);
    ~ScoreServer() override;

    // Opens the log, then each worker's database and socket; false with the
    // reason when any step fails, the port is taken included.
    bool start(QString *error);
    quint16 port() const { return m_port; }
    int openConnections() const { return m_open.load(); }

private:
    struct Worker {
        QThread *thread = nullptr;
        ServerWorker *worker = nullptr;
    };

    bool startWorker(int index, QString *error);
    void stop();

    ServerConfig m_config;
    std::unique_ptr<AccessLog> m_log;
    std::atomic<int> m_open { 0 };
    std::vector<Worker> m_workers;
    quint16 m_port = 0;
};

} // namespace cq
