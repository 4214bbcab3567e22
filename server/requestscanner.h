#pragma once

#include "serverconfig.h"

#include <QByteArray>
#include <QByteArrayView>

namespace cq
{

// Watches the raw bytes of one connection's request heads, one request at a
// time. It gives the request target exactly as sent, before any URL class has
// "repaired" it, and it measures a head against the limits while it arrives.
// A request with a body is refused: no address of the game takes one.
class RequestScanner
{
public:
    enum class Result { NeedMore, Complete, Rejected };

    explicit RequestScanner(const ConnectionLimits &limits);

    // Bytes that follow what was fed so far within the current head, or the
    // first bytes of a new request. Bytes after a complete head are not kept.
    Result feed(QByteArrayView data);

    bool inHead() const { return !m_head.isEmpty(); }
    QByteArray method() const { return m_method; }
    QByteArray target() const { return m_target; }
    // 400, 413, 414 or 431 after Rejected.
    int rejectStatus() const { return m_rejectStatus; }

private:
    Result reject(int status);
    Result finishHead(QByteArrayView head);
    Result checkHeaders(QByteArrayView headers);

    ConnectionLimits m_limits;
    QByteArray m_head;
    QByteArray m_method;
    QByteArray m_target;
    int m_rejectStatus = 0;
};

} // namespace cq
