#pragma once

#include "accesslog.h"
#include "serverconfig.h"

#include <QObject>
#include <atomic>

namespace cq
{

class GuardedListener;
class ScoreHttpServer;

// One serving thread with its own listening socket on the shared port, its
// own HTTP server and its own database connection: a thread waiting on a disk
// sync holds up only the clients it serves.
class ServerWorker : public QObject
{
    Q_OBJECT

public:
    ServerWorker(const ServerConfig &config, AccessLog &log, std::atomic<int> &openCount);
    ~ServerWorker() override;

    // These run in the worker's own thread, where its sockets and database live.
    bool open(int listeningDescriptor, const QString &connectionName, QString *error);
    void close();

private:
    const ServerConfig &m_config;
    AccessLog &m_log;
    std::atomic<int> &m_openCount;
    ScoreHttpServer *m_http = nullptr;
};

} // namespace cq
