#pragma once

#include "requestscanner.h"
#include "serverconfig.h"

#include <QQueue>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>
#include <optional>

namespace cq
{

struct RawRequest {
    QByteArray method;
    QByteArray target;
};

// A client connection as the HTTP server sees it, plus what the server lacks:
// it reads every request head before the server parses it (keeping the raw
// target and refusing oversized heads or bodies), closes a connection whose head
// arrives too slowly or that stays idle, and counts itself among the open ones.
class GuardedSocket : public QTcpSocket
{
    Q_OBJECT

public:
    GuardedSocket(const ConnectionLimits &limits, std::atomic<int> &openCount, QObject *parent = nullptr);
    ~GuardedSocket() override;

    // The oldest request head not yet answered, in the order they arrived.
    std::optional<RawRequest> takeRequest();

private:
    void onReadyRead();
    void onBytesWritten();
    void onTimeout();
    void refuse(int status);
    void armIdle();

    ConnectionLimits m_limits;
    std::atomic<int> &m_openCount;
    RequestScanner m_scanner;
    QQueue<RawRequest> m_requests;
    QTimer m_timer;
    bool m_refused = false;
};

} // namespace cq
