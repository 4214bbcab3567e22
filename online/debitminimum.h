#pragma once

#include <QDateTime>
#include <deque>

namespace cq
{

// The slowest transfer a download accepts: averaged over any 30 s, at least
// 4 KiB a second. Silence alone has its own limit; this one ends a server
// that drips a byte now and then, which would otherwise keep the dialog busy
// for ever.
class DebitMinimum
{
public:
    static constexpr qint64 kOctetsParSeconde = 4096;
    static constexpr qint64 kFenetreMs = 30000;

    explicit DebitMinimum(const QDateTime &debut);
    // recus bytes so far at that moment; false once the last 30 s (or more,
    // between two rare notices) brought less than their due.
    bool suffisant(const QDateTime &moment, qint64 recus);

private:
    struct Point {
        qint64 ms;
        qint64 recus;
    };
    // At least a second apart, the oldest the last one at least 30 s old.
    std::deque<Point> m_points;
};

} // namespace cq
