#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace cq
{

// Connections whose next request head must be complete by a deadline. The HTTP
// library only counts idle time, so a client trickling one byte a second would
// hold its connection forever; a thread of our own shuts down the socket of any
// connection that misses its deadline, and the library then closes it.
class HeadDeadlines
{
public:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int fd = -1;
        Clock::time_point deadline = Clock::time_point::max();
    };

    explicit HeadDeadlines(std::chrono::milliseconds timeout);
    ~HeadDeadlines();
    HeadDeadlines(const HeadDeadlines &) = delete;
    HeadDeadlines &operator=(const HeadDeadlines &) = delete;

    // A new connection, its deadline started. Removed before its socket is closed,
    // so a shutdown never reaches a descriptor the system has given to another.
    Connection *add(int fd);
    void remove(Connection *connection);
    // When a reply is complete: the next head has the whole timeout again.
    void restart(Connection *connection);
    // When a head is complete: no deadline while its request is answered.
    void clear(Connection *connection);
    int size() const;

private:
    void startLocked(Connection *connection);
    void run();

    const std::chrono::milliseconds m_timeout;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::unordered_set<Connection *> m_connections;
    Clock::time_point m_sleepingUntil = Clock::time_point::max();
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace cq
