#include "online/debitminimum.h"

namespace cq
{

DebitMinimum::DebitMinimum(const QDateTime &debut)
    : m_points { { debut.toMSecsSinceEpoch(), 0 } }
{
}

bool DebitMinimum::suffisant(const QDateTime &moment, qint64 recus)
{
    const qint64 ms = moment.toMSecsSinceEpoch();
    // The base is the newest point a whole window old: older ones go.
    while (m_points.size() > 1 && ms - m_points[1].ms >= kFenetreMs)
        m_points.pop_front();
    if (ms - m_points.back().ms >= 1000)
        m_points.push_back({ ms, recus });
    const Point &base = m_points.front();
    const qint64 duree = ms - base.ms;
    return duree < kFenetreMs || (recus - base.recus) * 1000 >= kOctetsParSeconde * duree;
}

} // namespace cq
