#include "settings/settings.h"

#include "game/gamemodel.h"
#include "ui/textes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

namespace cq
{

namespace
{

    // What a value outside its range becomes.
    enum class Correction { Defaut, Borne };

    struct Plage {
        int min;
        int max;
        Correction correction;
    };

    struct Reglage {
        std::string_view section;
        std::string_view cle;
        std::variant<int Settings::*, bool Settings::*> champ;
        int defaut; // Booleans as 0 or 1
        std::optional<Plage> plage = std::nullopt;
        // The stored game's flag and row live in its own section, rewritten whole with the board.
        bool avecLaPartie = false;
    };

    constexpr Plage kPlagePosition { -kLimitePositionFenetre, kLimitePositionFenetre, Correction::Borne };
    constexpr Plage kPlageTaille { 0, kLimitePositionFenetre, Correction::Borne };

    // Every remembered value once, with its default and its range, in the order
    // the file is written.
    const std::array<Reglage, 17> kReglages { {
        // 0 (the default) lets the start choose from the system's language; a
        // number the game never writes is taken the same way, rather than
        // leaving every screen without a text.
        { kSectionParametres, "IndexLangue", &Settings::indexLangue, 0,
            Plage { 0, kNbLangues, Correction::Defaut } },
        { kSectionParametres, "IndexJeu", &Settings::indexJeu, kIndexJeuParDefaut,
            Plage { 1, kNbCategories, Correction::Defaut } },
        { kSectionParametres, "NbPions", &Settings::nbPions, kCategorieParDefaut.nbPions,
            Plage { kMinPions, kMaxPions, Correction::Defaut } },
        { kSectionParametres, "NbCouleurs", &Settings::nbCouleurs, kCategorieParDefaut.nbCouleurs,
            Plage { kMinCouleurs, kMaxCouleurs, Correction::Defaut } },
        { kSectionOptions, "SansTrous", &Settings::sansTrous, 1 },
        { kSectionOptions, "SansDoublons", &Settings::sansDoublons, 1 },
        // A first start is silent until the player switches sound on.
        { kSectionOptions, "SansSon", &Settings::sansSon, 1 },
        { kSectionOptions, "PionsLuxe", &Settings::PionsLuxe, 0 },
        { kSectionPartie, kClePartieEnCours, &Settings::partieEnCours, 0, std::nullopt, true },
        { kSectionPartie, kCleTour, &Settings::tour, 0, std::nullopt, true },
        // The maximised flag is taken before the window returns to its normal place.
        { kSectionFenetre, "PleinEcran", &Settings::PleinEcran, 0 },
        // Left and Top both -1: no place stored yet, the window takes its first-start place.
        { kSectionFenetre, "Left", &Settings::left, -1, kPlagePosition },
        { kSectionFenetre, "Top", &Settings::top, -1, kPlagePosition },
        { kSectionFenetre, "Width", &Settings::width, 0, kPlageTaille },
        { kSectionFenetre, "Height", &Settings::height, 0, kPlageTaille },
        { kSectionFenetre, "PlateauEntierX", &Settings::PlateauEntierX, 0 },
        { kSectionFenetre, "PlateauEntierY", &Settings::PlateauEntierY, 0 },
    } };

    void metDefaut(const Reglage &r, Settings &s)
    {
        if (const auto *entier = std::get_if<int Settings::*>(&r.champ))
            s.*(*entier) = r.defaut;
        else if (const auto *booleen = std::get_if<bool Settings::*>(&r.champ))
            s.*(*booleen) = r.defaut != 0;
    }

    void lit(const IniFile &ini, const Reglage &r, Settings &s)
    {
        if (const auto *entier = std::get_if<int Settings::*>(&r.champ))
            s.*(*entier) = ini.readInteger(r.section, r.cle, r.defaut);
        else if (const auto *booleen = std::get_if<bool Settings::*>(&r.champ))
            s.*(*booleen) = ini.readBool(r.section, r.cle, r.defaut != 0);
    }

    void corrige(const Reglage &r, Settings &s)
    {
        const auto *entier = std::get_if<int Settings::*>(&r.champ);
        if (!entier || !r.plage)
            return;
        int &v = s.*(*entier);
        const Plage &p = *r.plage;
        if (p.correction == Correction::Borne)
            v = std::clamp(v, p.min, p.max);
        else if (v < p.min || v > p.max)
            v = r.defaut;
    }

    void ecrit(IniFile &ini, const Reglage &r, const Settings &s)
    {
        if (const auto *entier = std::get_if<int Settings::*>(&r.champ))
            ini.writeInteger(r.section, r.cle, s.*(*entier));
        else if (const auto *booleen = std::get_if<bool Settings::*>(&r.champ))
            ini.writeBool(r.section, r.cle, s.*(*booleen));
    }

} // namespace

Settings SettingsParDefaut()
{
    Settings s;
    for (const Reglage &r : kReglages)
        metDefaut(r, s);
    return s;
}

Settings LitSettings(const IniFile &ini)
{
    Settings s;
    for (const Reglage &r : kReglages)
        lit(ini, r, s);
    return s;
}

void CorrigeSettings(Settings &s)
{
    for (const Reglage &r : kReglages)
        corrige(r, s);
}

void EcritSettings(IniFile &ini, const Settings &s)
{
    for (const Reglage &r : kReglages) {
        if (!r.avecLaPartie)
            ecrit(ini, r, s);
    }
}

} // namespace cq
