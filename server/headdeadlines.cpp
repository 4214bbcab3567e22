/*
 * Shuts down sockets whose deadline passes before it is restarted or cleared. Callers set
 * deadlines under m_mutex, while one thread scans them, shuts down those that are due and sleeps
 * until the earliest one left. m_sleepingUntil holds the time that thread will next wake, so an
 * earlier deadline notifies it and a later one does not.
 */
#include "headdeadlines.h"

#include <sys/socket.h>

namespace cq
{

HeadDeadlines::HeadDeadlines(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
    , m_thread([this] { run(); })
{
}

HeadDeadlines::~HeadDeadlines()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // The thread walks the set, so it must have ended before the connections are freed.
    m_thread.join();
    for (Connection *c : m_connections)
        delete c;
}

HeadDeadlines::Connection *HeadDeadlines::add(int fd)
{
    auto *c = new Connection { fd };
    std::lock_guard lock(m_mutex);
    m_connections.insert(c);
    startLocked(c);
    return c;
}

void HeadDeadlines::remove(Connection *connection)
{
    {
        std::lock_guard lock(m_mutex);
        m_connections.erase(connection);
    }
    delete connection;
}

void HeadDeadlines::restart(Connection *connection)
{
    std::lock_guard lock(m_mutex);
    startLocked(connection);
}

void HeadDeadlines::startLocked(Connection *connection)
{
    connection->deadline = Clock::now() + m_timeout;
    // Every deadline is the same timeout from now, so a new one is never earlier
    // than those already waited for: the thread needs a wake-up only when it
    // waits for none.
    if (connection->deadline < m_sleepingUntil) {
        // With a 10 s timeout and a thread waiting until 10, a connection added at 3 is due at 13
        // and wakes nobody.
        m_sleepingUntil = connection->deadline;
        m_wake.notify_one();
    }
}

void HeadDeadlines::clear(Connection *connection)
{
    std::lock_guard lock(m_mutex);
    connection->deadline = Clock::time_point::max();
}

int HeadDeadlines::size() const
{
    std::lock_guard lock(m_mutex);
    return int(m_connections.size());
}

void HeadDeadlines::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        const auto now = Clock::now();
        auto next = Clock::time_point::max();
        for (Connection *c : m_connections) {
            if (c->deadline <= now) {
                ::shutdown(c->fd, SHUT_RDWR);
                // The entry stays in the set until remove(), so without this each later pass would
                // shut the socket down again.
                c->deadline = Clock::time_point::max();
            } else {
                next = std::min(next, c->deadline);
            }
        }
        // Set before the wait releases the mutex, so startLocked() compares with the real wake-up
        // time.
        m_sleepingUntil = next;
        if (next == Clock::time_point::max())
            m_wake.wait(lock);
        else
            m_wake.wait_until(lock, next);
    }
}

} // namespace cq
