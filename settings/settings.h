#pragma once

#include "settings/inifile.h"

namespace cq
{

inline constexpr std::string_view kSectionParametres = "Parametres Jeu";
inline constexpr std::string_view kSectionOptions = "Options Jeu";
inline constexpr std::string_view kSectionFenetre = "Infos Fenetre";
inline constexpr std::string_view kSectionPartie = "Partie en cours";
inline constexpr std::string_view kClePartieEnCours = "Partie en cours";
inline constexpr std::string_view kCleTour = "Tour";

// The window's stored place is brought within this distance of the screen's
// origin before anything is computed with it: a junk value near the integer
// limit would otherwise overflow the window's arithmetic.
inline constexpr int kLimitePositionFenetre = 32767;

// What the program remembers between runs, apart from the stored board. The
// defaults and ranges are those of the settings table (settings.cpp).
struct Settings {
    int indexLangue = 0, indexJeu = 0, nbPions = 0, nbCouleurs = 0;
    bool sansTrous = false, sansDoublons = false, sansSon = false, PionsLuxe = false;
    bool partieEnCours = false;
    int tour = 0;
    int PlateauEntierX = 0, PlateauEntierY = 0, left = 0, top = 0, width = 0, height = 0;
    bool PleinEcran = false;
    bool operator==(const Settings &) const = default;
};

// Every setting at its default, as a first start has them.
Settings SettingsParDefaut();

// Every value with its default; nothing is corrected here.
Settings LitSettings(const IniFile &ini);

// Values out of their range: the category values fall back to their default,
// the window's place is brought within reach.
void CorrigeSettings(Settings &s);

// "Parametres Jeu", "Options Jeu" and "Infos Fenetre", in that order. The stored
// game's flag and row are written with the rest of the game (EcritPartieEnCours).
void EcritSettings(IniFile &ini, const Settings &s);

} // namespace cq
