/*
 * Collects the bytes of a request head until its empty line, then checks the request line and the
 * headers. feed() keeps the partial head between calls and applies the size limits as it grows; a
 * finished head goes through finishHead() and checkHeaders(). Either outcome, Complete or
 * Rejected, empties the buffer, so the next feed() starts a new request.
 */
#include "requestscanner.h"

#include <QList>

namespace cq
{

namespace
{

    // The end of a head: an empty line, with or without carriage returns.
    qsizetype headEnd(QByteArrayView head, qsizetype &terminatorLength)
    {
        const qsizetype crlf = head.indexOf("\r\n\r\n");
        const qsizetype lf = head.indexOf("\n\n");
        // The earlier ending wins: with "\n\n" at 10 and "\r\n\r\n" at 30, the head ends at 10.
        // Taking the later one would swallow what follows the first request.
        if (crlf >= 0 && (lf < 0 || crlf < lf)) {
            terminatorLength = 4;
            return crlf;
        }
        terminatorLength = 2;
        return lf;
    }

    QByteArrayView trimmedLine(QByteArrayView line)
    {
        return line.endsWith('\r') ? line.chopped(1) : line;
    }

} // namespace

RequestScanner::RequestScanner(const ConnectionLimits &limits)
    : m_limits(limits)
{
}

RequestScanner::Result RequestScanner::reject(int status)
{
    m_rejectStatus = status;
    m_head.clear();
    return Result::Rejected;
}

RequestScanner::Result RequestScanner::feed(QByteArrayView data)
{
    // Empty lines between pipelined requests are allowed before a request line.
    if (m_head.isEmpty()) {
        while (!data.isEmpty() && (data.front() == '\r' || data.front() == '\n'))
            data = data.sliced(1);
        if (data.isEmpty())
            return Result::NeedMore;
    }
    // Caps the buffer at maxHeadBytes + 4 however much arrives in one call: with a limit of 1000
    // and 990 bytes held, 14 more are taken. That is still enough to pass the limit and be refused
    // below.
    const qsizetype room = m_limits.maxHeadBytes + 4 - m_head.size();
    m_head.append(data.first(std::min<qsizetype>(data.size(), std::max<qsizetype>(room, 0))));
    qsizetype terminator = 0;
    const qsizetype end = headEnd(m_head, terminator);
    if (end < 0) {
        // Without a line break the whole buffer is request line, so a long one gets 414 before the
        // head limit is looked at.
        if (m_head.indexOf('\n') < 0 && m_head.size() > m_limits.maxRequestLine)
            return reject(414);
        if (m_head.size() > m_limits.maxHeadBytes)
            return reject(431);
        return Result::NeedMore;
    }
    // A copy, because finishHead() works on a view and m_head is cleared before it runs.
    const QByteArray head = m_head.first(end + terminator);
    m_head.clear();
    return finishHead(head);
}

RequestScanner::Result RequestScanner::finishHead(QByteArrayView head)
{
    // A head can end within the 4 spare bytes and still be over the limit; the empty line counts
    // towards its size.
    if (head.size() > m_limits.maxHeadBytes)
        return reject(431);
    // Always found, as both endings contain a line feed.
    const qsizetype lineEnd = head.indexOf('\n');
    const QByteArrayView requestLine = trimmedLine(head.first(lineEnd));
    if (requestLine.size() > m_limits.maxRequestLine)
        return reject(414);
    // Exactly two spaces are allowed: a doubled one makes an empty fourth part and gives 400.
    const QList<QByteArray> parts = requestLine.toByteArray().split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || !parts[1].startsWith('/') || !parts[2].startsWith("HTTP/"))
        return reject(400);
    // Set before the headers are checked, so method() and target() belong to an accepted request
    // only after Complete.
    m_method = parts[0];
    m_target = parts[1];
    return checkHeaders(head.sliced(lineEnd + 1));
}

RequestScanner::Result RequestScanner::checkHeaders(QByteArrayView headers)
{
    int count = 0;
    for (const QByteArray &raw : headers.toByteArray().split('\n')) {
        const QByteArray line = trimmedLine(raw).toByteArray();
        if (line.isEmpty())
            continue;
        if (++count > m_limits.maxHeaders)
            return reject(431);
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon (-1) and one with an empty name (0).
        if (colon <= 0)
            return reject(400);
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        // The value is compared as text: "0" passes, "00" does not. Transfer-Encoding is refused
        // whatever its value.
        if (name == "transfer-encoding" || (name == "content-length" && value != "0"))
            return reject(413);
    }
    return Result::Complete;
}

} // namespace cq
