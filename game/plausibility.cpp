#include "game/plausibility.h"

namespace cq
{

int TempsMinimum(int nbPions, int nbCoups)
{
    // Half a second a peg, rounded up to the whole second the clock counts in.
    return (nbPions * nbCoups + 1) / 2;
}

bool TempsPlausible(int nbPions, int nbCoups, int temps)
{
    return temps >= TempsMinimum(nbPions, nbCoups);
}

} // namespace cq
