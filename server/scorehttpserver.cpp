/*
 * Answers each HTTP request from the raw bytes its socket saw, and logs it. handleRequest() gets a
 * Reply from answer(), which matches the raw request with Qt's parsed one and passes it to
 * dispatch(); send() then writes the reply, and one log record closes the work. The store arrives
 * later through setStore(), and until then matching requests get 503.
 */
#include "scorehttpserver.h"

#include "guardedsocket.h"
#include "routes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <algorithm>

namespace cq
{

namespace
{

    using Status = QHttpServerResponder::StatusCode;

    // The server parsed the same request the socket saw: the decoded paths agree.
    bool sameRequest(const RawRequest &raw, const QHttpServerRequest &request)
    {
        const qsizetype mark = raw.target.indexOf('?');
        const auto path = percentDecode(mark < 0 ? raw.target : raw.target.first(mark));
        // The raw path is decoded by our own strict rules and Qt's by Qt's; a raw path that fails
        // to decode counts as a mismatch.
        return path && *path == request.url().path(QUrl::FullyDecoded).toUtf8();
    }

    // A method is logged only when it looks like one: it comes straight from the client.
    QByteArray loggable(const QByteArray &method)
    {
        // "OPTIONS" is logged as it is; "get", or a word of 11 letters, becomes "-".
        const bool plain = method.size() <= 10
            && std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        return plain && !method.isEmpty() ? method : QByteArray("-");
    }

    qint64 send(QHttpServerResponder &responder, const Reply &reply)
    {
        const auto status = Status(reply.status);
        if (!reply.filePath.isEmpty()) {
            auto *file = new QFile(reply.filePath);
            // Read before write(), which takes ownership of the file, so the pointer must not be
            // used after it.
            const qint64 size = file->size();
            responder.write(file,
                { { "Content-Type", reply.contentType }, { "X-Content-Type-Options", "nosniff" } }, status);
            return size;
        }
        responder.write(reply.body,
            { { "Content-Type", reply.contentType }, { "X-Content-Type-Options", "nosniff" },
                { "Cache-Control", "no-store" } },
            status);
        // The length of the body as prepared, not a count of bytes gone out on the network.
        return reply.body.size();
    }

} // namespace

// Both the configuration and the log are kept by reference, so they must outlive the server.
ScoreHttpServer::ScoreHttpServer(const ServerConfig &config, AccessLog &log, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_config(config)
    , m_log(log)
{
}

ScoreHttpServer::~ScoreHttpServer() = default;

void ScoreHttpServer::setStore(std::unique_ptr<ScoreStore> store)
{
    // A store set earlier is destroyed here.
    m_store = std::move(store);
}

// Fills method and path for the log as it goes: on an early refusal they keep the "-" the caller
// gave them, so nothing unverified is logged.
Reply ScoreHttpServer::answer(
    const QHttpServerRequest &request, QTcpSocket *socket, QByteArray &method, QByteArray &path)
{
    // Null when the socket is of another class; there is then no raw request to compare, and the
    // answer is 400.
    auto *guarded = qobject_cast<GuardedSocket *>(socket);
    const auto raw = guarded ? guarded->takeRequest() : std::nullopt;
    if (!raw || !sameRequest(*raw, request))
        return badRequest();
    method = loggable(raw->method);
    const qsizetype mark = raw->target.indexOf('?');
    const Route *route = findRoute(mark < 0 ? raw->target : raw->target.first(mark));
    // Only the addresses of the game are logged: any other path could carry anything.
    path = route ? QByteArray(route->path) : QByteArray("-");
    // Must precede the context, which dereferences the store.
    if (!m_store)
        return errorReply(503);
    HandlerContext ctx { *m_store, m_config };
    return dispatch(raw->method, raw->target, ctx);
}

bool ScoreHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Started before the answer is worked out, so the logged time covers the handler and handing
    // over the reply.
    QElapsedTimer clock;
    clock.start();
    QByteArray method("-");
    QByteArray path("-");
    const Reply reply = answer(request, socket, method, path);
    QHttpServerResponder responder = makeResponder(request, socket);
    const qint64 bytes = send(responder, reply);
    // Nanoseconds to whole microseconds: 2,500,900 becomes 2500.
    m_log.record(method, path, reply.status, bytes, clock.nsecsElapsed() / 1000);
    // True even for an error reply, since the response has been written. Qt calls missingHandler()
    // only after false, which is why that one is empty.
    return true;
}

void ScoreHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *) { }

} // namespace cq
