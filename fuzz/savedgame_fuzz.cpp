// The game stored in the settings file: rows, the try being built, the code
// and the clock, read the way start-up reads them. Whatever the section holds,
// every cell read is a code of the board and the time is a time of day; once
// saved again, the game reads back exactly as it was.
#include "fuzz/fuzztarget.h"
#include "fuzz/gameinputs.h"
#include "settings/inifile.h"
#include "settings/savedgame.h"
#include "settings/settings.h"

#include <algorithm>

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    std::vector<std::string> texts;
    for (int indexJeu = 1; indexJeu <= 6; ++indexJeu) {
        Settings s;
        s.indexJeu = indexJeu;
        const GameModel running = playedGame(indexJeu, indexJeu, false, unsigned(indexJeu));
        s.partieEnCours = true;
        s.tour = running.tour;
        texts.push_back(settingsText(s, running));
        const GameModel won = playedGame(indexJeu, 2 + indexJeu, true, 10u + unsigned(indexJeu),
            CodeOptions { indexJeu % 2 == 0, indexJeu % 3 == 0 });
        s.partieEnCours = false;
        s.tour = won.tour;
        texts.push_back(settingsText(s, won));
    }
    return texts;
}

std::vector<std::string> dictionary()
{
    return { "[Partie en cours]", "Partie en cours=1",
        "Tour=", "Temps=", "Combinaison=", "Tour00=", "Tour14=", "IndexJeu=", "10", "22", "23:59:59" };
}

} // namespace cq::fuzz

namespace
{

// What start-up does with the file before the board shows: the category and
// the flags from the settings, then the stored game into a fresh model.
cq::GameModel restored(const cq::IniFile &ini, double &temps)
{
    using namespace cq;
    Settings s = LitSettings(ini);
    CorrigeSettings(s);
    GameModel m;
    m.PrendCategorie(s.indexJeu);
    m.InitPartie();
    m.partieEnCours = s.partieEnCours;
    m.tour = s.tour;
    temps = LitPartieEnCours(ini, m);
    m.DateDiff = temps;
    return m;
}

bool codesOfTheBoard(const cq::GameModel &m)
{
    using namespace cq;
    const auto cellule = [](int v) { return v >= 0 && v <= kPlusGrandCode; };
    const auto couleur = [](int v) { return v >= -1 && v <= 10; };
    bool ok = std::all_of(m.coup.begin(), m.coup.end(), couleur)
        && std::all_of(m.combinaison.begin(), m.combinaison.end(), couleur);
    for (const Rangee &r : m.partie)
        ok = ok && std::all_of(r.begin(), r.end(), cellule);
    return ok;
}

bool sameGame(const cq::GameModel &a, const cq::GameModel &b)
{
    return a.partie == b.partie && a.coup == b.coup && a.combinaison == b.combinaison && a.tour == b.tour
        && a.partieEnCours == b.partieEnCours;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    IniFile ini;
    ini.read(fuzz::text(data, size));
    double temps = 0;
    const GameModel lu = restored(ini, temps);
    fuzz::require(temps >= 0 && temps < 1, "the stored time is a time of day");
    fuzz::require(codesOfTheBoard(lu), "every code read is one the board shows");

    // Saved at close and read at the next start, twice: the second time changes nothing.
    IniFile premier = ini;
    EcritPartieEnCours(premier, lu);
    double tempsRelu = 0;
    const GameModel relu = restored(premier, tempsRelu);
    fuzz::require(relu.coup == lu.coup && relu.combinaison == lu.combinaison && tempsRelu == temps,
        "the try being built, the code and the time survive a save");
    IniFile second = premier;
    EcritPartieEnCours(second, relu);
    double tempsDeuxieme = 0;
    const GameModel deuxieme = restored(second, tempsDeuxieme);
    fuzz::require(sameGame(relu, deuxieme) && tempsRelu == tempsDeuxieme && premier.text() == second.text(),
        "a stored game saved again reads back the same");
    return 0;
}
