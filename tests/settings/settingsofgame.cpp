#include "settingsofgame.h"

#include "game/gamemodel.h"
#include "settings/savedgame.h"
#include "settings/settings.h"

namespace cq::test
{

IniFile settingsOfGame(int which)
{
    Settings s;
    s.indexJeu = which == 0 ? 1 : 6;
    GameModel m;
    m.PrendCategorie(s.indexJeu);
    m.InitPartie();
    m.tour = 3 + which;
    m.partieEnCours = s.partieEnCours = true;
    s.tour = m.tour;
    for (int p = 1; p <= m.nbPions; ++p)
        m.combinaison[p] = (p + which) % m.nbCouleurs + 1;
    IniFile ini;
    EcritSettings(ini, s);
    EcritPartieEnCours(ini, m);
    // What makes the file long: a value of our own, in a section the game never reads.
    ini.writeString("Essai", "Remplissage", std::string(std::size_t(3) << 20, which == 0 ? 'a' : 'b'));
    return ini;
}

} // namespace cq::test
