// The marks that tell the pegs apart without their colour, laid over every
// colour peg while the player wants them.
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::ActionMarquesExecute()
{
    // From the game's own state: a toggle the window ignored mid-step left the
    // item's check behind, and the menu puts it right when it opens.
    m_plateau->montreMarquesPions(!m_plateau->marquesPions());
    m_menu->montreMarques(m_plateau->marquesPions());
    RafraichitPions();
}

} // namespace cq
