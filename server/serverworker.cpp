#include "serverworker.h"

#include "guardedlistener.h"
#include "scorehttpserver.h"

#include <unistd.h>

namespace cq
{

ServerWorker::ServerWorker(const ServerConfig &config, AccessLog &log, std::atomic<int> &openCount)
    : m_config(config)
    , m_log(log)
    , m_openCount(openCount)
{
}

ServerWorker::~ServerWorker() = default;

bool ServerWorker::open(int listeningDescriptor, const QString &connectionName, QString *error)
{
    auto store = openScoreStore(m_config.database, m_config.baseDir, connectionName, error);
    auto *listener = new GuardedListener(m_config.limits, m_openCount);
    if (!store || !listener->setSocketDescriptor(listeningDescriptor)) {
        if (store)
            *error = listener->errorString();
        delete listener;
        ::close(listeningDescriptor);
        return false;
    }
    m_http = new ScoreHttpServer(m_config, m_log, this);
    m_http->setStore(std::move(store));
    m_http->bind(listener);
    return true;
}

void ServerWorker::close()
{
    // The HTTP server owns the listener, the listener its sockets, and the
    // server the database connection: all of them go here, in their own thread.
    delete m_http;
    m_http = nullptr;
}

} // namespace cq
