#include "scoreserver.h"

#include "guardedlistener.h"
#include "serverworker.h"

#include <QDir>
#include <QThread>

namespace cq
{

ScoreServer::ScoreServer(ServerConfig config, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
{
}

ScoreServer::~ScoreServer()
{
    stop();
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
    m_port = m_config.port;
    if (m_port != 0 && !portIsFree(m_config.address, m_port, error)) {
        *error = QStringLiteral("cannot listen on %1 port %2: %3")
                     .arg(m_config.address.toString())
                     .arg(m_port)
                     .arg(*error);
        return false;
    }
    for (int i = 0; i < m_config.workers; ++i) {
        if (!startWorker(i, error))
            return false;
    }
    return true;
}

bool ScoreServer::startWorker(int index, QString *error)
{
    // The first socket fixes the port when the configuration leaves it to the system.
    const int fd = openSharedListener(m_config.address, m_port, error);
    if (fd < 0) {
        *error = QStringLiteral("cannot listen on %1 port %2: %3")
                     .arg(m_config.address.toString())
                     .arg(m_port)
                     .arg(*error);
        return false;
    }
    Worker w { new QThread, new ServerWorker(m_config, *m_log, m_open) };
    w.thread->setObjectName(QStringLiteral("worker%1").arg(index));
    w.worker->moveToThread(w.thread);
    w.thread->start();
    m_workers.push_back(w);
    // Each connection name is unique in the process, so several servers can live in one test.
    const QString name = QStringLiteral("cqscores-%1-%2").arg(quintptr(this)).arg(index);
    bool opened = false;
    QMetaObject::invokeMethod(
        w.worker, [&] { opened = w.worker->open(fd, name, error); }, Qt::BlockingQueuedConnection);
    return opened;
}

void ScoreServer::stop()
{
    for (Worker &w : m_workers) {
        QMetaObject::invokeMethod(
            w.worker, [&] { w.worker->close(); }, Qt::BlockingQueuedConnection);
        w.thread->quit();
        w.thread->wait();
        delete w.worker;
        delete w.thread;
    }
    m_workers.clear();
}

} // namespace cq
