#include "game/combinaison.h"

#include <algorithm>

namespace cq
{

namespace
{

    int tire(const GameModel &m, RandomSource &rnd)
    {
        // With holes allowed, 0 is one more value beside the colours, as likely as each of them.
        return m.sansTrous ? rnd.random(m.nbCouleurs) + 1 : rnd.random(m.nbCouleurs + 1);
    }

    bool dejaTire(const Code &c, int p, int v)
    {
        return std::find(c.begin() + 1, c.begin() + p, v) != c.begin() + p;
    }

} // namespace

void GenereCombinaison(GameModel &m, RandomSource &rnd, const PlacePion &PlacePionCombinaison)
{
    rnd.reseed();
    m.combinaison.fill(0);
    const int n = pionsBornes(m.nbPions);
    // Every category has more values than positions, so redrawing a repeat always ends.
    for (int p = 1; p <= n; ++p) {
        int v = tire(m, rnd);
        while (m.sansDoublons && dejaTire(m.combinaison, p, v))
            v = tire(m, rnd);
        m.combinaison[p] = v;
        if (PlacePionCombinaison)
            PlacePionCombinaison(p, v);
    }
}

} // namespace cq
