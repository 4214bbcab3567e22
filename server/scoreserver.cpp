#include "scoreserver.h"

#include "httpdaemon.h"
#include "routes.h"

#include <QDir>
#include <atomic>

namespace cq
{

namespace
{

    // Each serving thread belongs to one server and opens its own connection
    // on its first request; the connection goes when the thread ends.
    thread_local std::unique_ptr<ScoreStore> t_store;

    QString uniqueConnectionName()
    {
        static std::atomic<int> counter { 0 };
        return QStringLiteral("cqscores-%1").arg(counter++);
    }

} // namespace

ScoreServer::ScoreServer(ServerConfig config)
    : m_config(std::move(config))
{
}

ScoreServer::~ScoreServer()
{
    // The daemon's threads end here, closing their database connections.
    m_http.reset();
}

bool ScoreServer::start(QString *error)
{
    const QString logTarget = m_config.accessLog.isEmpty() || m_config.accessLog == QLatin1String("-")
        ? m_config.accessLog
        : QDir(m_config.baseDir).absoluteFilePath(m_config.accessLog);
    m_log = std::make_unique<AccessLog>(logTarget);
    if (!m_log->isOpen()) {
        *error = QStringLiteral("cannot open the access log %1").arg(logTarget);
        return false;
    }
    if (!probeDatabase(error))
        return false;
    m_http = std::make_unique<HttpDaemon>(
        m_config, *m_log, [this](QByteArrayView method, QByteArrayView target, const RequestHeads &heads) {
            return answer(method, target, heads);
        });
    return m_http->start(error);
}

bool ScoreServer::probeDatabase(QString *error) const
{
    // A database that can be read but not written would answer every score
    // check and then lose every result: better not to start at all.
    const QString name = describeDatabase(m_config.database, m_config.baseDir);
    QString reason;
    auto store = openScoreStore(m_config.database, m_config.baseDir, uniqueConnectionName(), &reason);
    if (!store) {
        *error = QStringLiteral("cannot open the database %1: %2").arg(name, reason);
        return false;
    }
    if (!store->probeWrite(&reason)) {
        *error = QStringLiteral("cannot write to the database %1: %2").arg(name, reason);
        return false;
    }
    return true;
}

quint16 ScoreServer::port() const
{
    return m_http ? m_http->port() : 0;
}

int ScoreServer::openConnections() const
{
    return m_http ? m_http->openConnections() : 0;
}

void ScoreServer::reopenLog()
{
    if (m_log)
        m_log->reopen();
}

Reply ScoreServer::answer(QByteArrayView method, QByteArrayView rawTarget, const RequestHeads &heads)
{
    if (!t_store) {
        QString error;
        t_store = openScoreStore(m_config.database, m_config.baseDir, uniqueConnectionName(), &error);
        if (!t_store) {
            qWarning("score store: %s", qPrintable(error));
            return errorReply(503);
        }
    }
    HandlerContext ctx { *t_store, m_config, heads };
    return dispatch(method, rawTarget, ctx);
}

} // namespace cq
