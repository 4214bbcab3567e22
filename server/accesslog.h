#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <cstdio>

namespace cq
{

// One line per request: time, method, address, status, bytes, microseconds.
// The query (nickname, e-mail) and the client's address are personal data and
// are never written.
class AccessLog
{
public:
    // "-" for standard output, empty for no log, otherwise a file to append to.
    explicit AccessLog(const QString &target);
    ~AccessLog();
    AccessLog(const AccessLog &) = delete;
    AccessLog &operator=(const AccessLog &) = delete;

    bool isOpen() const { return m_file != nullptr || m_disabled; }
    // After the file was moved away (log rotation): lines go to a new file of the same name.
    void reopen();
    void record(const QByteArray &method, const QByteArray &path, int status, qint64 bytes, qint64 micros);

private:
    QString m_target;
    QMutex m_mutex;
    std::FILE *m_file = nullptr;
    bool m_owned = false;
    bool m_disabled = false;
};

} // namespace cq
