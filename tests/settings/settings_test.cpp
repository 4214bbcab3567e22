/*
 * Checks how the settings go to and from ini text and how bad values are repaired. LitSettings()
 * starts from the defaults and takes over each value it can read, without checking its range.
 * CorrigeSettings() is the separate step that brings values into range, so it has to run before
 * they are used. EcritSettings() writes three sections and leaves the stored game to other code.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace
{

TEST(LitSettings, AnEmptyFileGivesEveryDefault)
{
    const cq::Settings s = cq::LitSettings(cq::IniFile {});
    // Comparing with SettingsParDefaut() alone would still pass if a default changed, so the
    // values are also spelled out below.
    EXPECT_EQ(s, cq::SettingsParDefaut());
    EXPECT_EQ(s.indexLangue, 0);
    EXPECT_EQ(s.indexJeu, 1);
    EXPECT_EQ(s.nbPions, 4);
    EXPECT_EQ(s.nbCouleurs, 6);
    EXPECT_TRUE(s.sansTrous);
    EXPECT_TRUE(s.sansDoublons);
    EXPECT_TRUE(s.sansSon);
    EXPECT_FALSE(s.PionsLuxe);
    EXPECT_FALSE(s.partieEnCours);
    EXPECT_EQ(s.tour, 0);
    EXPECT_EQ(s.PlateauEntierX, 0);
    EXPECT_EQ(s.PlateauEntierY, 0);
    EXPECT_EQ(s.left, -1);
    EXPECT_EQ(s.top, -1);
    EXPECT_EQ(s.width, 0);
    EXPECT_EQ(s.height, 0);
    EXPECT_FALSE(s.PleinEcran);
}

TEST(LitSettings, ReadsEachValueFromItsSectionAndKey)
{
    struct Cas {
        const char *section, *cle, *valeur;
        bool (*verifie)(const cq::Settings &);
    };
    // Every value here differs from its default, so a key that was not read would fail its check.
    const Cas cas[] = {
        { "Parametres Jeu", "IndexLangue", "4", [](const cq::Settings &s) { return s.indexLangue == 4; } },
        { "Parametres Jeu", "IndexJeu", "5", [](const cq::Settings &s) { return s.indexJeu == 5; } },
        { "Parametres Jeu", "NbPions", "6", [](const cq::Settings &s) { return s.nbPions == 6; } },
        { "Parametres Jeu", "NbCouleurs", "8", [](const cq::Settings &s) { return s.nbCouleurs == 8; } },
        { "Options Jeu", "SansTrous", "0", [](const cq::Settings &s) { return !s.sansTrous; } },
        { "Options Jeu", "SansDoublons", "0", [](const cq::Settings &s) { return !s.sansDoublons; } },
        { "Options Jeu", "SansSon", "0", [](const cq::Settings &s) { return !s.sansSon; } },
        { "Options Jeu", "PionsLuxe", "1", [](const cq::Settings &s) { return s.PionsLuxe; } },
        { "Partie en cours", "Partie en cours", "1", [](const cq::Settings &s) { return s.partieEnCours; } },
        { "Partie en cours", "Tour", "7", [](const cq::Settings &s) { return s.tour == 7; } },
        { "Infos Fenetre", "PlateauEntierX", "700",
            [](const cq::Settings &s) { return s.PlateauEntierX == 700; } },
        { "Infos Fenetre", "PlateauEntierY", "900",
            [](const cq::Settings &s) { return s.PlateauEntierY == 900; } },
        { "Infos Fenetre", "Left", "10", [](const cq::Settings &s) { return s.left == 10; } },
        { "Infos Fenetre", "Top", "20", [](const cq::Settings &s) { return s.top == 20; } },
        { "Infos Fenetre", "Width", "640", [](const cq::Settings &s) { return s.width == 640; } },
        { "Infos Fenetre", "Height", "480", [](const cq::Settings &s) { return s.height == 480; } },
        { "Infos Fenetre", "PleinEcran", "1", [](const cq::Settings &s) { return s.PleinEcran; } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cle);
        cq::IniFile ini;
        ini.writeString(c.section, c.cle, c.valeur);
        EXPECT_TRUE(c.verifie(cq::LitSettings(ini)));
        // The same key in another section is not the setting.
        cq::IniFile ailleurs;
        // Tests the section name as well: the key alone must change nothing.
        ailleurs.writeString("Autre", c.cle, c.valeur);
        EXPECT_EQ(cq::LitSettings(ailleurs), cq::SettingsParDefaut());
    }
}

TEST(LitSettings, AnUnreadableValueKeepsItsDefault)
{
    cq::IniFile ini;
    // Neither a word, nor an empty value, nor a number with something after it is accepted. In
    // particular, 2x does not read as 2.
    ini.writeString("Options Jeu", "SansSon", "non");
    ini.writeString("Infos Fenetre", "Left", "");
    ini.writeString("Parametres Jeu", "IndexJeu", "2x");
    const cq::Settings s = cq::LitSettings(ini);
    EXPECT_TRUE(s.sansSon);
    EXPECT_EQ(s.left, -1);
    EXPECT_EQ(s.indexJeu, 1);
}

TEST(CorrigeSettings, CategoryValuesOutOfRangeFallBackToTheFirstCategory)
{
    struct Cas {
        int indexJeu, nbPions, nbCouleurs;
        int attenduJeu, attenduPions, attenduCouleurs;
    };
    // The three values are judged one by one. In the second row only the category is replaced,
    // while 6 pegs and 10 colours stay. In the fourth, category 6 stays although 7 pegs and 5
    // colours fall back to 4 and 6.
    const Cas cas[] = {
        { 0, 4, 6, 1, 4, 6 },
        { 7, 6, 10, 1, 6, 10 },
        { 9, 3, 12, 1, 4, 6 },
        { 6, 7, 5, 6, 4, 6 },
        { -2, -1, 0, 1, 4, 6 },
        { 3, 5, 8, 3, 5, 8 },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.indexJeu << " " << c.nbPions << " " << c.nbCouleurs);
        // Starting from the defaults leaves only the fields under test out of range.
        cq::Settings s = cq::SettingsParDefaut();
        s.indexJeu = c.indexJeu;
        s.nbPions = c.nbPions;
        s.nbCouleurs = c.nbCouleurs;
        s.indexLangue = 9;
        cq::CorrigeSettings(s);
        EXPECT_EQ(s.indexJeu, c.attenduJeu);
        EXPECT_EQ(s.nbPions, c.attenduPions);
        EXPECT_EQ(s.nbCouleurs, c.attenduCouleurs);
        // A language the game never writes is chosen again from the system's.
        EXPECT_EQ(s.indexLangue, 0);
    }
}

TEST(CorrigeSettings, BringsTheWindowsPlaceWithinReachBeforeAnythingIsComputedWithIt)
{
    const int limite = cq::kLimitePositionFenetre;
    struct Cas {
        int left, top, width, height;
        int attenduLeft, attenduTop, attenduWidth, attenduHeight;
    };
    // The first row holds the defaults, which must pass unchanged, so -1 is not treated as an
    // error. Positions are held between -limite and limite, and sizes between 0 and limite. A
    // moderate negative position such as -200 is kept.
    const Cas cas[] = {
        { -1, -1, 0, 0, -1, -1, 0, 0 },
        { 2147483647, 2147483647, 2147483647, 99999, limite, limite, limite, limite },
        { -2147483647 - 1, 20, -5, -2147483647 - 1, -limite, 20, 0, 0 },
        { -200, 1500, 640, 480, -200, 1500, 640, 480 },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top << ", " << c.width << " x " << c.height);
        cq::Settings s = cq::SettingsParDefaut();
        s.left = c.left;
        s.top = c.top;
        s.width = c.width;
        s.height = c.height;
        cq::CorrigeSettings(s);
        EXPECT_EQ(s.left, c.attenduLeft);
        EXPECT_EQ(s.top, c.attenduTop);
        EXPECT_EQ(s.width, c.attenduWidth);
        EXPECT_EQ(s.height, c.attenduHeight);
    }
}

// Differs from the defaults in every field EcritSettings() writes, so a field that is forgotten or
// swapped shows up. partieEnCours and tour keep their defaults because that function does not
// write them, and the round trip below would lose any other value.
cq::Settings reglagesPersonnels()
{
    cq::Settings s = cq::SettingsParDefaut();
    s.indexLangue = 4;
    s.indexJeu = 6;
    s.nbPions = 6;
    s.nbCouleurs = 10;
    s.sansTrous = false;
    s.sansDoublons = false;
    s.sansSon = false;
    s.PionsLuxe = true;
    s.PlateauEntierX = 612;
    s.PlateauEntierY = 1004;
    s.left = 15;
    s.top = 0;
    s.width = 612;
    s.height = 1004;
    s.PleinEcran = true;
    return s;
}

TEST(EcritSettings, WritesTheThreeSectionsInTheirOrder)
{
    cq::IniFile ini;
    cq::EcritSettings(ini, reglagesPersonnels());
    // Pins the exact text: booleans as 0 and 1, a blank line between sections, and an order of
    // window keys that starts with PleinEcran.
    EXPECT_EQ(ini.text(),
        "[Parametres Jeu]\nIndexLangue=4\nIndexJeu=6\nNbPions=6\nNbCouleurs=10\n\n"
        "[Options Jeu]\nSansTrous=0\nSansDoublons=0\nSansSon=0\nPionsLuxe=1\n\n"
        "[Infos Fenetre]\nPleinEcran=1\nLeft=15\nTop=0\nWidth=612\nHeight=1004\nPlateauEntierX=612\n"
        "PlateauEntierY=1004\n");
}

TEST(EcritSettings, WhatIsWrittenReadsBackTheSame)
{
    // The defaults cover the negative positions, and the personal settings cover the values that
    // differ from what an absent key would give.
    for (const cq::Settings &s : { cq::SettingsParDefaut(), reglagesPersonnels() }) {
        cq::IniFile ini;
        cq::EcritSettings(ini, s);
        EXPECT_EQ(cq::LitSettings(ini), s);
    }
}

TEST(EcritSettings, KeepsTheStoredGameAndUnknownKeysOfAnOlderFile)
{
    cq::IniFile ini;
    // A known key with an old value, which must be replaced by the default category, 1.
    ini.writeInteger("Parametres Jeu", "IndexJeu", 2);
    ini.writeString("Parametres Jeu", "Ancienne", "x");
    ini.writeInteger("Partie en cours", "Tour", 4);
    cq::EcritSettings(ini, cq::SettingsParDefaut());
    EXPECT_EQ(ini.readInteger("Parametres Jeu", "IndexJeu", 0), 1);
    // Keys are updated in place and the section is not emptied first, unlike what
    // EcritPartieEnCours() does with its own section.
    EXPECT_EQ(ini.readString("Parametres Jeu", "Ancienne"), "x");
    EXPECT_EQ(ini.readInteger("Partie en cours", "Tour", 0), 4);
}

} // namespace
