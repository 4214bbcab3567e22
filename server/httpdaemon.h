#pragma once

#include "accesslog.h"
#include "handlers.h"
#include "headdeadlines.h"
#include "serverconfig.h"

#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

struct MHD_Daemon;
struct MHD_Connection;

namespace cq
{

// Answers one request from its method and its target exactly as sent (still
// percent-encoded). Runs on the serving threads, several at once.
using Responder
    = std::function<Reply(QByteArrayView method, QByteArrayView rawTarget, const RequestHeads &heads)>;

// The HTTP side of the server, on libmicrohttpd: its serving threads parse each
// request once, answer the requests of a connection one at a time and in order,
// and read nothing more from a connection while its reply waits to be sent.
// Around it, what it leaves to us: the raw target, the limits on a request's head,
// the head deadline, refusing bodies and HTTP versions other than 1.0 and 1.1,
// and the access log.
class HttpDaemon
{
public:
    HttpDaemon(const ServerConfig &config, AccessLog &log, Responder responder);
    ~HttpDaemon();
    HttpDaemon(const HttpDaemon &) = delete;
    HttpDaemon &operator=(const HttpDaemon &) = delete;

    // Listens on the configured address; false with the reason when it cannot.
    bool start(QString *error);
    quint16 port() const { return m_port; }
    int openConnections() const { return m_deadlines.size(); }

private:
    struct Request;
    // The library's callbacks, with the library's own types.
    struct Callbacks;

    int refusal(MHD_Connection *connection, const char *method, const char *version, const Request &r) const;
    bool queue(
        MHD_Connection *connection, const Request &r, const char *method, const Reply &reply, bool close);

    const ServerConfig &m_config;
    AccessLog &m_log;
    Responder m_responder;
    HeadDeadlines m_deadlines;
    MHD_Daemon *m_daemon = nullptr;
    quint16 m_port = 0;
    std::atomic<bool> m_running { false };
    QString m_startMessage;
};

} // namespace cq
