#include "httpdaemon.h"

#include "routes.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cq
{

struct HttpDaemon::Request {
    QByteArray target; // as sent, before the library decodes it
    HeadDeadlines::Clock::time_point start = HeadDeadlines::Clock::now();
    bool seen = false;
};

namespace
{

    // The one message the library gives when it refuses a request head itself
    // (too long for the connection's memory, a malformed line, an unknown version).
    constexpr char kRefusalMessage[] = "Error processing request (HTTP response code is %u";

    socklen_t toSockaddr(const QHostAddress &address, quint16 port, sockaddr_storage &out)
    {
        std::memset(&out, 0, sizeof out);
        if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            auto *in6 = reinterpret_cast<sockaddr_in6 *>(&out);
            in6->sin6_family = AF_INET6;
            in6->sin6_port = htons(port);
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&in6->sin6_addr, &bytes, sizeof bytes);
            return sizeof(sockaddr_in6);
        }
        auto *in4 = reinterpret_cast<sockaddr_in *>(&out);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(port);
        in4->sin_addr.s_addr = htonl(address.toIPv4Address());
        return sizeof(sockaddr_in);
    }

    // A method is logged only when it looks like one: it comes straight from the client.
    QByteArray loggableMethod(const char *method)
    {
        const QByteArrayView m(method ? method : "");
        const bool plain = !m.isEmpty() && m.size() <= 10
            && std::all_of(m.begin(), m.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        return plain ? m.toByteArray() : QByteArray("-");
    }

    // Only the addresses of the game are logged: any other path could carry anything.
    QByteArray loggablePath(QByteArrayView target)
    {
        const qsizetype mark = target.indexOf('?');
        const Route *route = findRoute(mark < 0 ? target : target.first(mark));
        return route ? QByteArray(route->path) : QByteArray("-");
    }

    struct HeadSize {
        int headers = 0;
        qsizetype bytes = 0;
        bool body = false;
    };

    MHD_Result countHeader(void *cls, MHD_ValueKind, const char *key, const char *value)
    {
        auto *size = static_cast<HeadSize *>(cls);
        const QByteArrayView name(key ? key : "");
        const QByteArrayView text(value ? value : "");
        ++size->headers;
        size->bytes += name.size() + 2 + text.size() + 2;
        // No address of the game takes a body.
        if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0
            || (name.compare("content-length", Qt::CaseInsensitive) == 0 && text != "0"))
            size->body = true;
        return MHD_YES;
    }

    MHD_Response *pageResponse(const Reply &reply)
    {
        MHD_Response *r = MHD_create_response_from_buffer(
            size_t(reply.body.size()), const_cast<char *>(reply.body.constData()), MHD_RESPMEM_MUST_COPY);
        if (r)
            MHD_add_response_header(r, "Cache-Control", reply.cacheControl.constData());
        return r;
    }

    // The library sends the file itself, after the head and before the next reply.
    MHD_Response *fileResponse(const Reply &reply, qint64 &size)
    {
        const int fd = ::open(QFile::encodeName(reply.filePath).constData(), O_RDONLY | O_CLOEXEC);
        struct stat st {
        };
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (fd >= 0)
                ::close(fd);
            return nullptr;
        }
        size = st.st_size;
        // The response owns the descriptor from here and closes it when it is freed.
        MHD_Response *r = MHD_create_response_from_fd64(uint64_t(st.st_size), fd);
        if (!r)
            ::close(fd);
        return r;
    }

} // namespace

struct HttpDaemon::Callbacks {
    static HttpDaemon &self(void *cls) { return *static_cast<HttpDaemon *>(cls); }

    static HeadDeadlines::Connection *deadlineOf(MHD_Connection *connection)
    {
        const MHD_ConnectionInfo *info
            = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<HeadDeadlines::Connection *>(info->socket_context) : nullptr;
    }

    // Called once the request line is read, with the target as sent.
    static void *onRequestLine(void *, const char *uri, MHD_Connection *)
    {
        auto *r = new Request;
        r->target = QByteArray(uri ? uri : "");
        return r;
    }

    static MHD_Result onRequest(void *cls, MHD_Connection *connection, const char *, const char *method,
        const char *version, const char *, size_t *uploadSize, void **requestContext)
    {
        HttpDaemon &d = self(cls);
        auto *r = static_cast<Request *>(*requestContext);
        if (!r)
            return MHD_NO;
        if (!r->seen) {
            // The head is complete: the request has no deadline while it is answered.
            r->seen = true;
            if (auto *c = deadlineOf(connection))
                d.m_deadlines.clear(c);
            const int status = d.refusal(connection, method, version, *r);
            // A refusal goes at once and closes the connection; an answer waits for
            // the second call, or the library would drop the keep-alive.
            return status == 0 || d.queue(connection, *r, method, errorReply(status), true) ? MHD_YES
                                                                                            : MHD_NO;
        }
        if (*uploadSize != 0) {
            *uploadSize = 0; // never reached: a body is refused with its head
            return MHD_YES;
        }
        const auto header = [connection](const char *name) {
            return QByteArray(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name));
        };
        const RequestHeads heads { header("Accept-Language"), header("If-None-Match") };
        return d.queue(connection, *r, method, d.m_responder(method, r->target, heads), false) ? MHD_YES
                                                                                               : MHD_NO;
    }

    static void onCompleted(
        void *cls, MHD_Connection *connection, void **requestContext, MHD_RequestTerminationCode)
    {
        delete static_cast<Request *>(*requestContext);
        *requestContext = nullptr;
        // The next head, if any, has the whole timeout again.
        if (auto *c = deadlineOf(connection))
            self(cls).m_deadlines.restart(c);
    }

    static void onConnection(
        void *cls, MHD_Connection *connection, void **socketContext, MHD_ConnectionNotificationCode event)
    {
        HttpDaemon &d = self(cls);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo *info
                = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            *socketContext = info ? d.m_deadlines.add(info->connect_fd) : nullptr;
        } else if (*socketContext) {
            d.m_deadlines.remove(static_cast<HeadDeadlines::Connection *>(*socketContext));
            *socketContext = nullptr;
        }
    }

    static void onLibraryMessage(void *cls, const char *format, va_list args)
    {
        HttpDaemon &d = self(cls);
        if (std::strncmp(format, kRefusalMessage, sizeof kRefusalMessage - 1) == 0) {
            // Heads the library refuses on its own never reach a handler; they are logged all the same.
            d.m_log.record("-", "-", int(va_arg(args, unsigned int)), 0, 0);
        } else if (!d.m_running) {
            char text[512];
            std::vsnprintf(text, sizeof text, format, args);
            d.m_startMessage = QString::fromLocal8Bit(text).trimmed();
        }
    }
};

HttpDaemon::HttpDaemon(const ServerConfig &config, AccessLog &log, Responder responder)
    : m_config(config)
    , m_log(log)
    , m_responder(std::move(responder))
    , m_deadlines(std::chrono::milliseconds(config.limits.headTimeoutMs))
{
}

HttpDaemon::~HttpDaemon()
{
    // Closing the connections runs the callbacks, which need the deadlines still there.
    if (m_daemon)
        MHD_stop_daemon(m_daemon);
}

bool HttpDaemon::start(QString *error)
{
    const ConnectionLimits &l = m_config.limits;
    sockaddr_storage address;
    toSockaddr(m_config.address, m_config.port, address);
    const bool v6 = address.ss_family == AF_INET6;
    const MHD_OptionItem options[] = {
        { MHD_OPTION_EXTERNAL_LOGGER, intptr_t(&Callbacks::onLibraryMessage), this },
        { MHD_OPTION_SOCK_ADDR, 0, &address },
        { MHD_OPTION_THREAD_POOL_SIZE, intptr_t(m_config.workers), nullptr },
        { MHD_OPTION_CONNECTION_LIMIT, intptr_t(l.maxConnections), nullptr },
        { MHD_OPTION_PER_IP_CONNECTION_LIMIT, intptr_t(l.maxConnectionsPerClient), nullptr },
        { MHD_OPTION_CONNECTION_MEMORY_LIMIT, intptr_t(l.connectionMemory), nullptr },
        // The library counts whole seconds.
        { MHD_OPTION_CONNECTION_TIMEOUT, intptr_t((l.idleTimeoutMs + 999) / 1000), nullptr },
        { MHD_OPTION_URI_LOG_CALLBACK, intptr_t(&Callbacks::onRequestLine), this },
        { MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&Callbacks::onCompleted), this },
        { MHD_OPTION_NOTIFY_CONNECTION, intptr_t(&Callbacks::onConnection), this },
        { MHD_OPTION_END, 0, nullptr },
    };
    // The stop reaches every serving thread through a channel of its own: a
    // thread whose places are all taken no longer watches the listening socket,
    // whose shutdown would otherwise be the signal.
    const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | MHD_USE_ERROR_LOG
        | (v6 ? MHD_USE_IPv6 : 0);
    m_daemon = MHD_start_daemon(flags, m_config.port, nullptr, nullptr, &Callbacks::onRequest, this,
        MHD_OPTION_ARRAY, options, MHD_OPTION_END);
    if (!m_daemon) {
        *error = QStringLiteral("cannot listen on %1 port %2: %3")
                     .arg(m_config.address.toString())
                     .arg(m_config.port)
                     .arg(m_startMessage.isEmpty() ? QStringLiteral("the HTTP library refused to start")
                                                   : m_startMessage);
        return false;
    }
    m_running = true;
    const MHD_DaemonInfo *info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    m_port = info ? info->port : m_config.port;
    return true;
}

int HttpDaemon::refusal(
    MHD_Connection *connection, const char *method, const char *version, const Request &r) const
{
    const ConnectionLimits &l = m_config.limits;
    const QByteArrayView v(version);
    if (v != "HTTP/1.1" && v != "HTTP/1.0")
        return 505;
    const qsizetype line = qstrlen(method) + 1 + r.target.size() + 1 + v.size();
    if (line > l.maxRequestLine)
        return 414;
    HeadSize head;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &countHeader, &head);
    if (head.headers > l.maxHeaders || line + 2 + head.bytes + 2 > l.maxHeadBytes)
        return 431;
    return head.body ? 413 : 0;
}

bool HttpDaemon::queue(
    MHD_Connection *connection, const Request &r, const char *method, const Reply &reply, bool close)
{
    qint64 bytes = reply.body.size();
    Reply sent = reply;
    MHD_Response *response = reply.filePath.isEmpty() ? pageResponse(reply) : fileResponse(reply, bytes);
    if (!response && !reply.filePath.isEmpty()) {
        // The file went away between the handler's look and ours.
        sent = errorReply(404);
        bytes = sent.body.size();
        response = pageResponse(sent);
    }
    if (!response)
        return false;
    MHD_add_response_header(response, "Content-Type", sent.contentType.constData());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    for (const auto &[name, value] : sent.headers)
        MHD_add_response_header(response, name.constData(), value.constData());
    if (close)
        MHD_add_response_header(response, "Connection", "close");
    const bool queued = MHD_queue_response(connection, unsigned(sent.status), response) == MHD_YES;
    MHD_destroy_response(response);
    const auto micros
        = std::chrono::duration_cast<std::chrono::microseconds>(HeadDeadlines::Clock::now() - r.start)
              .count();
    m_log.record(loggableMethod(method), loggablePath(r.target), sent.status, bytes, micros);
    return queued;
}

} // namespace cq
