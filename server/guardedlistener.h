#pragma once

#include "serverconfig.h"

#include <QTcpServer>
#include <atomic>

namespace cq
{

// One worker's listening socket. Every accepted connection becomes a
// GuardedSocket, and the ones beyond the cap (counted over all workers) are
// closed at once, so a crowd of idle clients costs a bounded amount.
class GuardedListener : public QTcpServer
{
    Q_OBJECT

public:
    GuardedListener(const ConnectionLimits &limits, std::atomic<int> &openCount, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ConnectionLimits m_limits;
    std::atomic<int> &m_openCount;
};

// A listening TCP socket that several workers can each hold on the same port
// (SO_REUSEPORT: the kernel spreads the connections). port 0 picks a free port
// and writes it back. -1 with the reason on failure.
int openSharedListener(const QHostAddress &address, quint16 &port, QString *error);

// True when nothing listens on the port yet. Needed because sockets that share
// a port would also share it with a second server started by mistake.
bool portIsFree(const QHostAddress &address, quint16 port, QString *error);

} // namespace cq
