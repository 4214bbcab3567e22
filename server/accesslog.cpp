/*
 * Appends one text line per request to standard output or a file, with one mutex over both the
 * write and the swap to a reopened file, so a line never goes to a closed stream.
 */
#include "accesslog.h"

#include <QDateTime>
#include <QFile>
#include <QMutexLocker>

namespace cq
{

AccessLog::AccessLog(const QString &target)
    : m_target(target)
{
    if (target.isEmpty()) {
        m_disabled = true;
    } else if (target == QLatin1String("-")) {
        m_file = stdout;
    } else {
        // When the open fails, m_file stays null and m_owned false: isOpen() then tells false, and
        // record() and reopen() do nothing.
        m_file = std::fopen(QFile::encodeName(target).constData(), "a");
        m_owned = m_file != nullptr;
    }
}

AccessLog::~AccessLog()
{
    if (m_owned)
        std::fclose(m_file);
}

void AccessLog::reopen()
{
    if (!m_owned)
        return;
    QMutexLocker lock(&m_mutex);
    // The new file is opened before the old one is closed, so a failure keeps the log going.
    std::FILE *fresh = std::fopen(QFile::encodeName(m_target).constData(), "a");
    if (!fresh) {
        qWarning("access log: cannot open %s again; logging to the old file", qPrintable(m_target));
        return;
    }
    std::fclose(m_file);
    m_file = fresh;
}

void AccessLog::record(
    const QByteArray &method, const QByteArray &path, int status, qint64 bytes, qint64 micros)
{
    if (!m_file)
        return;
    const QByteArray time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1();
    QMutexLocker lock(&m_mutex);
    std::fprintf(m_file, "%s %s %s %d %lld %lld\n", time.constData(), method.constData(), path.constData(),
        status, static_cast<long long>(bytes), static_cast<long long>(micros));
    // Flushed line by line, so a finished request's line does not wait in the buffer.
    std::fflush(m_file);
}

} // namespace cq
