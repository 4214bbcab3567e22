#pragma once

#include "game/categories.h"

#include <QDateTime>
#include <array>

namespace cq
{

// Cell codes shared by the model, the board, the settings file and the record text.
inline constexpr int kTrou = 0;
inline constexpr int kCleNoire = 11;
inline constexpr int kCleBlanche = 12;
inline constexpr int kPlusGrandCode = 12;

// The kinds of message the message panel shows.
enum class TypeMessage {
    Aucun = 0,
    ChangementJeu = 1,
    Abandon = 2,
    Gagne = 4,
    Perdu = 5,
    MeilleuresParties = 7,
    // The computer breaking the player's code: asked for while a game runs,
    // an answer of the player's that no code gives, and the end.
    Ordinateur = 8,
    ReponseImpossible = 9,
    OrdinateurGagne = 10,
    OrdinateurPerdu = 11
};

// A peg or row count brought within the board record (0..6, 0..15), so that
// no loop over a model read from outside runs past it.
int pionsBornes(int nbPions);
int rangeesBornees(int nbRangees);

// Everything below is numbered from 1, as the game speaks of rows, columns and
// positions; index 0 is never used, so the formulas read the same everywhere.
using Code = std::array<int, kMaxPions + 1>;
using Rangee = std::array<int, kMaxCellules + 1>;

// Days since the epoch in local time: the date-time form the game stores and
// subtracts; only differences and their time of day matter.
double enJours(const QDateTime &moment);

// The whole state of a game, as the session holds it.
struct GameModel {
    int indexJeu = 1, nbPions = 4, nbCouleurs = 6, nbRangees = 10, OldindexJeu = 1;
    Code combinaison {}, newCombinaison {}, coup {};
    std::array<Rangee, kMaxRangees + 1> partie {};
    int tour = 0, couleur = 0;
    bool partieEnCours = false, PartieTerminee = false;
    bool sansTrous = true, sansDoublons = true, sansSon = true, PionsLuxe = false;
    // Date-times in days; the fraction is the time of day.
    double DateDebut = 0, DateDiff = 0;

    // Empties the code, the work copy, the try and the whole board record; leaves
    // tour, the flags and the category alone.
    void InitPartie();
    // Takes the sizes of category indexJeu (1..6); any other number changes nothing.
    bool PrendCategorie(int indexJeu);
};

} // namespace cq
