#include "guardedsocket.h"

#include "pages.h"

namespace cq
{

GuardedSocket::GuardedSocket(const ConnectionLimits &limits, std::atomic<int> &openCount, QObject *parent)
    : QTcpSocket(parent)
    , m_limits(limits)
    , m_openCount(openCount)
    , m_scanner(limits)
{
    m_timer.setSingleShot(true);
    // Connected before the HTTP server connects its own reader, so each head is
    // seen, and refused if need be, before the server parses it.
    connect(this, &QTcpSocket::readyRead, this, &GuardedSocket::onReadyRead);
    connect(this, &QTcpSocket::bytesWritten, this, &GuardedSocket::onBytesWritten);
    connect(&m_timer, &QTimer::timeout, this, &GuardedSocket::onTimeout);
    armIdle();
}

GuardedSocket::~GuardedSocket()
{
    m_openCount.fetch_sub(1);
}

std::optional<RawRequest> GuardedSocket::takeRequest()
{
    if (m_requests.isEmpty())
        return std::nullopt;
    return m_requests.dequeue();
}

void GuardedSocket::onReadyRead()
{
    if (m_refused) {
        skip(bytesAvailable());
        return;
    }
    const bool wasInHead = m_scanner.inHead();
    // The server consumes all it is given while a head is incomplete and, after
    // answering, offers the rest again: what is unread here always starts where
    // the scanner stands.
    switch (m_scanner.feed(peek(bytesAvailable()))) {
    case RequestScanner::Result::NeedMore:
        if (!wasInHead && m_scanner.inHead())
            m_timer.start(m_limits.headTimeoutMs);
        break;
    case RequestScanner::Result::Complete:
        m_requests.enqueue({ m_scanner.method(), m_scanner.target() });
        armIdle();
        break;
    case RequestScanner::Result::Rejected:
        refuse(m_scanner.rejectStatus());
        break;
    }
}

void GuardedSocket::onBytesWritten()
{
    // A client that keeps reading a long download is not idle.
    if (!m_scanner.inHead())
        armIdle();
}

void GuardedSocket::armIdle()
{
    m_timer.start(m_limits.idleTimeoutMs);
}

void GuardedSocket::onTimeout()
{
    abort();
    deleteLater();
}

void GuardedSocket::refuse(int status)
{
    m_refused = true;
    skip(bytesAvailable());
    const QByteArray body = errorPage(status);
    write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
        + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body);
    disconnectFromHost();
    m_timer.start(m_limits.idleTimeoutMs);
}

} // namespace cq
