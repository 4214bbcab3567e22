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

// What the program remembers between runs, apart from the stored board.
struct Settings {
    int indexLangue = 0, indexJeu = 1, nbPions = 4, nbCouleurs = 6;
    bool sansTrous = true, sansDoublons = true, sansSon = true, PionsLuxe = false;
    bool partieEnCours = false;
    int tour = 0;
    int PlateauEntierX = 0, PlateauEntierY = 0, left = -1, top = -1, width = 0, height = 0;
    bool PleinEcran = false;
    bool operator==(const Settings &) const = default;
};

// Every value with its default; nothing is corrected here.
Settings LitSettings(const IniFile &ini);

// The category values out of range fall back to category 1's.
void CorrigeSettings(Settings &s);

// "Parametres Jeu", "Options Jeu" and "Infos Fenetre", in that order. The stored
// game's flag and row are written with the rest of the game (EcritPartieEnCours).
void EcritSettings(IniFile &ini, const Settings &s);

} // namespace cq
