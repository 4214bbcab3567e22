/*
 * Opens the listening sockets that workers share and admits connections under one cap. A
 * connection takes its place in the shared counter before anything is built for it; the place is
 * given back here on refusal, and by the GuardedSocket's destructor otherwise. The socket helpers
 * use plain system calls, since the options must be set before bind.
 */
#include "guardedlistener.h"

#include "guardedsocket.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cq
{

namespace
{

    socklen_t toSockaddr(const QHostAddress &address, quint16 port, sockaddr_storage &out)
    {
        std::memset(&out, 0, sizeof out);
        if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            auto *in6 = reinterpret_cast<sockaddr_in6 *>(&out);
            in6->sin6_family = AF_INET6;
            in6->sin6_port = htons(port);
            // The IPv6 bytes are already in network order and are copied as they are; the IPv4
            // address is a host-order number and needs htonl.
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

    int boundSocket(const QHostAddress &address, quint16 port, bool sharePort, QString *error)
    {
        sockaddr_storage sa;
        const socklen_t length = toSockaddr(address, port, sa);
        const int fd = ::socket(sa.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        const bool ok = fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0
            && (!sharePort || ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) == 0)
            && ::bind(fd, reinterpret_cast<sockaddr *>(&sa), length) == 0;
        if (ok)
            return fd;
        *error = QString::fromLocal8Bit(std::strerror(errno));
        // Closed only after the error text is made, because close may change errno.
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

    quint16 boundPort(int fd)
    {
        sockaddr_storage sa;
        socklen_t length = sizeof sa;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&sa), &length) != 0)
            return 0;
        return sa.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6 *>(&sa)->sin6_port)
                                        : ntohs(reinterpret_cast<sockaddr_in *>(&sa)->sin_port);
    }

} // namespace

GuardedListener::GuardedListener(const ConnectionLimits &limits, std::atomic<int> &openCount, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
    , m_openCount(openCount)
{
}

void GuardedListener::incomingConnection(qintptr descriptor)
{
    // Adding and reading are one atomic step, so two workers cannot both take the last place: with
    // a cap of 100, the connection that finds 100 is refused.
    if (m_openCount.fetch_add(1) >= m_limits.maxConnections) {
        m_openCount.fetch_sub(1);
        ::close(int(descriptor));
        return;
    }
    // From here the socket's destructor gives the place back.
    auto *socket = new GuardedSocket(m_limits, m_openCount, this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        // The destructor lowers the count, so a fetch_sub here would count this connection out
        // twice.
        delete socket;
        return;
    }
    addPendingConnection(socket);
}

int openSharedListener(const QHostAddress &address, quint16 &port, QString *error)
{
    const int fd = boundSocket(address, port, true, error);
    if (fd < 0)
        return -1;
    if (::listen(fd, SOMAXCONN) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return -1;
    }
    // Asked back from the kernel, since a requested port 0 becomes a real number only at bind.
    port = boundPort(fd);
    return fd;
}

bool portIsFree(const QHostAddress &address, quint16 port, QString *error)
{
    // Bound without SO_REUSEPORT, so a listener already on the port makes this fail, one of this
    // server's own included: call it before openSharedListener.
    const int fd = boundSocket(address, port, false, error);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace cq
