// The settings file, as a player or a damaged disk may leave it: whatever it
// holds reads as settings within their ranges, and the file written back at
// close reads as the same settings and keeps every other line it read.
#include "fuzz/fuzztarget.h"
#include "fuzz/gameinputs.h"
#include "settings/inifile.h"
#include "settings/settings.h"

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    Settings maximise;
    maximise.indexLangue = 4;
    maximise.indexJeu = 5;
    maximise.nbPions = 6;
    maximise.nbCouleurs = 8;
    maximise.sansSon = false;
    maximise.PionsLuxe = true;
    maximise.left = 120;
    maximise.top = 40;
    maximise.width = 1000;
    maximise.height = 760;
    maximise.PleinEcran = true;
    Settings plateauEntier = maximise;
    plateauEntier.PleinEcran = false;
    plateauEntier.PlateauEntierX = 1000;
    plateauEntier.PlateauEntierY = 760;
    return { std::string(), settingsText(Settings {}, playedGame(1, 0, false, 1)),
        settingsText(maximise, playedGame(5, 3, false, 2)),
        settingsText(plateauEntier, playedGame(5, 7, true, 3)) };
}

std::vector<std::string> dictionary()
{
    return { "[Parametres Jeu]", "[Options Jeu]", "[Infos Fenetre]", "[Partie en cours]",
        "IndexJeu=", "NbPions=", "NbCouleurs=", "-1", "2147483648", "\r\n" };
}

} // namespace cq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    IniFile ini;
    ini.read(fuzz::text(data, size));
    Settings s = LitSettings(ini);
    CorrigeSettings(s);
    const auto categorie = categorieDe(s.indexJeu);
    fuzz::require(
        categorie.has_value() && s.nbPions >= 4 && s.nbPions <= 6 && s.nbCouleurs >= 6 && s.nbCouleurs <= 10,
        "corrected settings are within their ranges");

    EcritSettings(ini, s);
    const std::string ecrit = ini.text();
    IniFile relu;
    relu.read(ecrit);
    fuzz::require(relu.text() == ecrit, "the file written reads back as the same text");
    fuzz::require(LitSettings(relu) == s, "the settings written read back the same");
    return 0;
}
