#include "settings/settings.h"

#include <array>
#include <variant>

namespace cq
{

namespace
{

    struct Reglage {
        std::string_view section;
        std::string_view cle;
        std::variant<int Settings::*, bool Settings::*> champ;
        // The stored game's flag and row live in its own section, rewritten whole with the board.
        bool avecLaPartie = false;
    };

    // Every remembered value once, in the order the file is written. Defaults are those
    // of a default-built Settings.
    const std::array<Reglage, 17> kReglages { {
        { kSectionParametres, "IndexLangue", &Settings::indexLangue },
        { kSectionParametres, "IndexJeu", &Settings::indexJeu },
        { kSectionParametres, "NbPions", &Settings::nbPions },
        { kSectionParametres, "NbCouleurs", &Settings::nbCouleurs },
        { kSectionOptions, "SansTrous", &Settings::sansTrous },
        { kSectionOptions, "SansDoublons", &Settings::sansDoublons },
        { kSectionOptions, "SansSon", &Settings::sansSon },
        { kSectionOptions, "PionsLuxe", &Settings::PionsLuxe },
        { kSectionPartie, kClePartieEnCours, &Settings::partieEnCours, true },
        { kSectionPartie, kCleTour, &Settings::tour, true },
        // The maximised flag is taken before the window returns to its normal place.
        { kSectionFenetre, "PleinEcran", &Settings::PleinEcran },
        { kSectionFenetre, "Left", &Settings::left },
        { kSectionFenetre, "Top", &Settings::top },
        { kSectionFenetre, "Width", &Settings::width },
        { kSectionFenetre, "Height", &Settings::height },
        { kSectionFenetre, "PlateauEntierX", &Settings::PlateauEntierX },
        { kSectionFenetre, "PlateauEntierY", &Settings::PlateauEntierY },
    } };

    void lit(const IniFile &ini, const Reglage &r, Settings &s)
    {
        const Settings defauts;
        if (const auto *entier = std::get_if<int Settings::*>(&r.champ))
            s.*(*entier) = ini.readInteger(r.section, r.cle, defauts.*(*entier));
        else if (const auto *booleen = std::get_if<bool Settings::*>(&r.champ))
            s.*(*booleen) = ini.readBool(r.section, r.cle, defauts.*(*booleen));
    }

    void ecrit(IniFile &ini, const Reglage &r, const Settings &s)
    {
        if (const auto *entier = std::get_if<int Settings::*>(&r.champ))
            ini.writeInteger(r.section, r.cle, s.*(*entier));
        else if (const auto *booleen = std::get_if<bool Settings::*>(&r.champ))
            ini.writeBool(r.section, r.cle, s.*(*booleen));
    }

} // namespace

Settings LitSettings(const IniFile &ini)
{
    Settings s;
    for (const Reglage &r : kReglages)
        lit(ini, r, s);
    return s;
}

void CorrigeSettings(Settings &s)
{
    const Settings defauts;
    if (s.indexJeu < 1 || s.indexJeu > 6)
        s.indexJeu = defauts.indexJeu;
    if (s.nbPions < 4 || s.nbPions > 6)
        s.nbPions = defauts.nbPions;
    if (s.nbCouleurs < 6 || s.nbCouleurs > 10)
        s.nbCouleurs = defauts.nbCouleurs;
}

void EcritSettings(IniFile &ini, const Settings &s)
{
    for (const Reglage &r : kReglages) {
        if (!r.avecLaPartie)
            ecrit(ini, r, s);
    }
}

} // namespace cq
