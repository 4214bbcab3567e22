/*
 * Checks the INI reader and writer: what a text yields, how bad values fall back, what an edit
 * does to the text, and how a save replaces a file. Most reading tests pass through depuisTexte,
 * which puts exact bytes on disk and loads them, while tests of single values write them straight
 * into an empty IniFile. The default passed to a read differs from any value the file could
 * rightly give, or is itself the expected answer. The saving tests read the file back through a
 * new object, so they see the disk and not the memory.
 */
#include "settings/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace
{

// The checks are EXPECT because ASSERT cannot be used in a function that returns a value. Opening
// for writing empties the file, so a loop can call this again with the same name.
cq::IniFile depuisTexte(const QTemporaryDir &dossier, const std::string &contenu)
{
    const QString chemin = dossier.filePath(QStringLiteral("essai.ini"));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is passed so that NUL bytes in the contents reach the file.
    f.write(contenu.data(), static_cast<qint64>(contenu.size()));
    // Closed before loading, since bytes still in the buffer would be missing from what load
    // reads.
    f.close();
    cq::IniFile ini;
    EXPECT_TRUE(ini.load(chemin));
    return ini;
}

class IniFileTest : public testing::Test
{
protected:
    QTemporaryDir m_dossier;
};

TEST_F(IniFileTest, ReadsValuesBySectionAndKey)
{
    const cq::IniFile ini = depuisTexte(m_dossier,
        "[Parametres Jeu]\r\nIndexJeu=3\r\nNom=deux mots\r\n\r\n[Options Jeu]\nSansSon=0\n"
        "; a remark\n  Espaces = 5  \n");
    struct Cas {
        const char *section, *cle;
        std::optional<std::string> attendu;
    };
    // Sections and keys match in any case, and spaces around a key and its value are dropped: "
    // Espaces = 5  " gives "5". A key is found only in its own section, so IndexJeu is absent from
    // Options Jeu.
    const Cas cas[] = {
        { "Parametres Jeu", "IndexJeu", "3" },
        { "Parametres Jeu", "Nom", "deux mots" },
        { "Options Jeu", "SansSon", "0" },
        { "Options Jeu", "Espaces", "5" },
        { "options jeu", "SANSSON", "0" },
        { "Options Jeu", "IndexJeu", std::nullopt },
        { "Infos Fenetre", "Left", std::nullopt },
        { "Options Jeu", "; a remark", std::nullopt },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(ini.value(c.section, c.cle), c.attendu) << c.section << "/" << c.cle;
}

TEST_F(IniFileTest, AValueThatIsNotAnIntegerGivesTheDefault)
{
    struct Cas {
        const char *valeur;
        int attendu;
    };
    // The whole value, less the spaces around it, must be a decimal integer that fits an int. So
    // "12abc" gives the default rather than 12, and 99999999999, too large for 32 bits, gives it
    // too.
    const Cas cas[] = { { "12", 12 }, { "-1", -1 }, { "+4", 4 }, { " 7 ", 7 }, { "0", 0 }, { "", 99 },
        { "abc", 99 }, { "1.5", 99 }, { "0x10", 99 }, { "12abc", 99 }, { "99999999999", 99 }, { "-", 99 } };
    for (const Cas &c : cas) {
        cq::IniFile ini;
        ini.writeString("S", "K", c.valeur);
        EXPECT_EQ(ini.readInteger("S", "K", 99), c.attendu) << '"' << c.valeur << '"';
    }
}

TEST_F(IniFileTest, AnyNonZeroIntegerReadsAsTrue)
{
    struct Cas {
        const char *valeur;
        bool defaut, attendu;
    };
    // "oui" comes with both defaults to show that the answer is the default and not a reading of
    // the word.
    const Cas cas[] = { { "1", false, true }, { "0", true, false }, { "2", false, true },
        { "-1", false, true }, { "oui", true, true }, { "oui", false, false }, { "", true, true } };
    for (const Cas &c : cas) {
        cq::IniFile ini;
        ini.writeString("S", "K", c.valeur);
        EXPECT_EQ(ini.readBool("S", "K", c.defaut), c.attendu) << '"' << c.valeur << '"';
    }
    cq::IniFile vide;
    EXPECT_TRUE(vide.readBool("S", "K", true));
    EXPECT_FALSE(vide.readBool("S", "K", false));
}

TEST_F(IniFileTest, JunkNeverCrashesAndKeepsOnlyWhatReadsAsKeys)
{
    std::string binaire;
    // 37 is odd, so i * 37 % 256 passes through every byte value before repeating. The 4096 bytes
    // hold each one 16 times, including NUL, line breaks, brackets and equals signs.
    for (int i = 0; i < 4096; ++i)
        binaire += static_cast<char>(i * 37 % 256);
    struct Cas {
        const char *nom;
        std::string contenu;
        int indexJeu;
    };
    // The third field is what a read with default 1 must give, so 1 means that no usable key was
    // found. The three million digits overflow and also give 1. In the last case the length 17
    // keeps the NUL, at which a plain C string would end, and the literal is split because "\05"
    // would be read as one character. The value is then 2, NUL, 5, which is no integer.
    const Cas cas[] = {
        { "binary bytes", binaire, 1 },
        { "binary bytes around a good key", binaire + "\n[P]\nIndexJeu=4\n" + binaire, 4 },
        { "lines without an equals sign", "[P]\nIndexJeu\n4\n=\n", 1 },
        { "a key before any section", "IndexJeu=5\n[P]\n", 1 },
        { "a huge line", "[P]\nIndexJeu=" + std::string(3'000'000, '7') + "\n", 1 },
        { "a huge key", "[P]\n" + std::string(1'000'000, 'k') + "=1\nIndexJeu=2\n", 2 },
        { "the first of two equal keys counts", "[P]\nIndexJeu=3\nINDEXJEU=5\n", 3 },
        { "a section written twice is one section", "[P]\nA=1\n[Q]\n[P]\nIndexJeu=6\n", 6 },
        { "an unclosed section name", "[P\nIndexJeu=2\n", 1 },
        { "nul bytes in a value",
            std::string("[P]\nIndexJeu=2\0"
                        "5\n",
                17),
            1 },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const cq::IniFile ini = depuisTexte(m_dossier, c.contenu);
        EXPECT_EQ(ini.readInteger("P", "IndexJeu", 1), c.indexJeu);
    }
}

// A common editor saves the file with a UTF-8 byte-order mark in front: glued
// to the first section's name, it hid the game's own section, and the file was
// written back with that section moved to the end under its mangled name.
TEST_F(IniFileTest, AByteOrderMarkIsReadThroughAndNeverWrittenBack)
{
    const std::string lf = "[Parametres Jeu]\nIndexLangue=4\nIndexJeu=5\n\n[Options Jeu]\nSansSon=0\n";
    std::string crlf;
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string bom = "\xEF\xBB\xBF";
    // The third text has an empty line between the mark and the first section, so the section does
    // not directly follow the mark.
    for (const std::string &contenu : { bom + lf, bom + crlf, bom + "\n" + lf }) {
        SCOPED_TRACE(contenu.size());
        cq::IniFile ini = depuisTexte(m_dossier, contenu);
        EXPECT_EQ(ini.readInteger("Parametres Jeu", "IndexLangue", 0), 4);
        EXPECT_EQ(ini.readInteger("Parametres Jeu", "IndexJeu", 1), 5);
        EXPECT_EQ(ini.readInteger("Options Jeu", "SansSon", 1), 0);
        ini.writeInteger("Parametres Jeu", "IndexJeu", 6);
        // One result serves all three texts: the mark, the carriage returns and the leading empty
        // line are gone, and only IndexJeu has changed.
        EXPECT_EQ(ini.text(), "[Parametres Jeu]\nIndexLangue=4\nIndexJeu=6\n\n[Options Jeu]\nSansSon=0\n");
    }
    // Only in front of the text is it a mark.
    const cq::IniFile ailleurs = depuisTexte(m_dossier, "[P]\n" + bom + "IndexJeu=3\n");
    // Within the text the three bytes belong to the key's name, so the plain name is not found.
    EXPECT_FALSE(ailleurs.value("P", "IndexJeu"));
}

TEST_F(IniFileTest, AMissingFileLoadsEmpty)
{
    cq::IniFile ini;
    // Written first to show that a failed load also clears what the object held before.
    ini.writeInteger("P", "IndexJeu", 4);
    EXPECT_FALSE(ini.load(m_dossier.filePath(QStringLiteral("absent.ini"))));
    EXPECT_EQ(ini.text(), "");
    EXPECT_EQ(ini.readInteger("P", "IndexJeu", 1), 1);
}

TEST_F(IniFileTest, WritesNewSectionsAndKeysInOrderAndUpdatesOthersInPlace)
{
    cq::IniFile ini = depuisTexte(m_dossier, "[Options Jeu]\nSansSon=1\nPionsLuxe=0\n");
    ini.writeInteger("Parametres Jeu", "IndexLangue", 2);
    ini.writeBool("Options Jeu", "PionsLuxe", true);
    ini.writeBool("options jeu", "SansTrous", false);
    ini.writeString("Parametres Jeu", "Nom", "un nom");
    // "options jeu" finds the section despite its case, so SansTrous goes to the end of that
    // section, whose heading keeps its spelling. A new section goes last, after an empty line, and
    // booleans are written as 1 and 0.
    EXPECT_EQ(ini.text(),
        "[Options Jeu]\nSansSon=1\nPionsLuxe=1\nSansTrous=0\n\n"
        "[Parametres Jeu]\nIndexLangue=2\nNom=un nom\n");
}

TEST_F(IniFileTest, ALineBreakInAValueCannotStartANewKey)
{
    cq::IniFile ini;
    // Kept raw, the break would put the line IndexJeu=6 ahead of the real IndexJeu=2. The first of
    // two equal keys counts, so the reload would give 6.
    ini.writeString("P", "Nom", "x\nIndexJeu=6");
    ini.writeInteger("P", "IndexJeu", 2);
    ASSERT_TRUE(ini.save(m_dossier.filePath(QStringLiteral("s.ini"))));
    cq::IniFile relu;
    ASSERT_TRUE(relu.load(m_dossier.filePath(QStringLiteral("s.ini"))));
    EXPECT_EQ(relu.readInteger("P", "IndexJeu", 0), 2);
}

TEST_F(IniFileTest, ErasingASectionDropsAllItsKeys)
{
    cq::IniFile ini = depuisTexte(m_dossier, "[A]\nX=1\n[Partie en cours]\nTour14=1\nTour00=2\n[B]\nY=2\n");
    ini.eraseSection("Partie en cours");
    EXPECT_FALSE(ini.value("Partie en cours", "Tour14"));
    // The erased section leaves no place behind: writing to it again makes a new one at the end,
    // after [B], without the old Tour14.
    ini.writeString("Partie en cours", "Tour00", "3");
    EXPECT_EQ(ini.text(), "[A]\nX=1\n\n[B]\nY=2\n\n[Partie en cours]\nTour00=3\n");
}

TEST_F(IniFileTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryFileBehind)
{
    const QString chemin = m_dossier.filePath(QStringLiteral("Colorquest.ini"));
    cq::IniFile ancien;
    // The old file is far longer than the new one, so writing over it without cutting it short
    // would leave a tail of letters that the comparison below finds.
    ancien.writeString("P", "Ancien", std::string(10000, 'a'));
    ASSERT_TRUE(ancien.save(chemin));

    cq::IniFile nouveau;
    nouveau.writeInteger("P", "IndexJeu", 5);
    ASSERT_TRUE(nouveau.save(chemin));

    cq::IniFile relu;
    ASSERT_TRUE(relu.load(chemin));
    EXPECT_EQ(relu.text(), nouveau.text());
    EXPECT_EQ(
        QDir(m_dossier.path()).entryList(QDir::Files), QStringList { QStringLiteral("Colorquest.ini") });
}

TEST_F(IniFileTest, SavingWhereNoFileCanBeMadeFailsAndKeepsTheOldFile)
{
    const QString chemin = m_dossier.filePath(QStringLiteral("Colorquest.ini"));
    cq::IniFile ancien;
    ancien.writeInteger("P", "IndexJeu", 3);
    ASSERT_TRUE(ancien.save(chemin));

    cq::IniFile ini;
    // The missing folder is not created by a save; the save fails.
    EXPECT_FALSE(ini.save(m_dossier.filePath(QStringLiteral("absent/Colorquest.ini"))));
    // A folder standing where the file should be cannot be replaced.
    ASSERT_TRUE(QDir(m_dossier.path()).mkdir(QStringLiteral("dossier.ini")));
    EXPECT_FALSE(ini.save(m_dossier.filePath(QStringLiteral("dossier.ini"))));
    // The system's reason is handed on, for the player's terminal.
    for (const char *nom : { "absent/Colorquest.ini", "dossier.ini" }) {
        QString raison;
        // Called directly because save answers only true or false, while this function also fills
        // in the reason.
        EXPECT_FALSE(cq::remplaceFichier(m_dossier.filePath(QString::fromLatin1(nom)), "[P]\n", &raison));
        EXPECT_FALSE(raison.isEmpty()) << nom;
    }

    cq::IniFile relu;
    // After all the failed saves the first file must still load with its old value.
    ASSERT_TRUE(relu.load(chemin));
    EXPECT_EQ(relu.readInteger("P", "IndexJeu", 0), 3);
}

} // namespace
