/*
 * Checks the settings kept in a file beside the game's own: peg marks, extras of the stored game,
 * newest verified update and computer game. Each test has its own temporary folder. A restart is
 * played by setting values on one ExtraSettings, calling sync, and reading them through a second
 * object on the same path. The stored game's extras are saved together with its code and come back
 * only when that code is asked for.
 */
#include "settings/extrasettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class ExtraSettingsTest : public testing::Test
{
protected:
    QString chemin(const char *nom) const { return m_dir.filePath(QLatin1String(nom)); }
    QString extras() const { return chemin("CQRoyale-extra.ini"); }
    // ASSERT_TRUE leaves only this helper, not the calling test, and is allowed here because the
    // helper returns nothing.
    void ecrit(const QString &path, const QByteArray &octets) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // A file that cannot be opened reads as empty, so comparing it with real contents fails.
    QByteArray lit(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(ExtraSettingsTest, WithoutAFileMarksAreOffAndTheStoredGameHasNoExtras)
{
    const cq::ExtraSettings s(extras());
    EXPECT_FALSE(s.pegMarks());
    EXPECT_EQ(s.storedGame(QStringLiteral("qxmb")), cq::StoredGameExtras {});
    EXPECT_EQ(s.newestVerifiedUpdate(), QString());
    EXPECT_EQ(s.computerGame(), (cq::ComputerGameSettings { cq::Strength::Medium, false }));
    // Reading the defaults must not create the file.
    EXPECT_FALSE(QFile::exists(extras()));
}

TEST_F(ExtraSettingsTest, EveryValueReadsBackAfterARestart)
{
    struct Cas {
        bool marques;
        cq::StoredGameExtras partie;
        const char *versionVerifiee;
        cq::ComputerGameSettings ordinateur;
    };
    // The rows share one file, so each must also replace what the row before left. The empty
    // version has to clear "1.10.3", and the last row's nullopt has to clear the code options of
    // the fourth.
    const Cas cas[] = {
        { true, { true, cq::CodeOptions { true, true } }, "1.2", { cq::Strength::Low, true } },
        { false, { false, cq::CodeOptions { false, false } }, "1.10.3", { cq::Strength::Strong, false } },
        { true, { true, cq::CodeOptions { false, true } }, "", { cq::Strength::Medium, true } },
        { false, { true, cq::CodeOptions { true, false } }, "2", { cq::Strength::Strong, true } },
        { true, { false, std::nullopt }, "1.3", { cq::Strength::Low, false } },
    };
    for (const Cas &c : cas) {
        {
            // The writer is gone before the reader is made, so the values can only come from the
            // file.
            cq::ExtraSettings s(extras());
            s.setPegMarks(c.marques);
            s.setNewestVerifiedUpdate(QLatin1String(c.versionVerifiee));
            s.setStoredGame(QStringLiteral("zkwtrj"), c.partie);
            s.setComputerGame(c.ordinateur);
            ASSERT_TRUE(s.sync());
        }
        const cq::ExtraSettings s(extras());
        EXPECT_EQ(s.pegMarks(), c.marques);
        EXPECT_EQ(s.storedGame(QStringLiteral("zkwtrj")), c.partie);
        EXPECT_EQ(s.newestVerifiedUpdate(), QLatin1String(c.versionVerifiee));
        EXPECT_EQ(s.computerGame(), c.ordinateur);
    }
}

// The extras belong to the game they were written with: a game stored since by a
// program that knows nothing of them must not inherit its mark.
TEST_F(ExtraSettingsTest, TheStoredGamesExtrasHoldOnlyForTheGameTheyWereWrittenFor)
{
    {
        cq::ExtraSettings s(extras());
        s.setStoredGame(QStringLiteral("qxmb"), { true, cq::CodeOptions { false, false } });
        s.sync();
    }
    const cq::ExtraSettings s(extras());
    // A changed last letter, nothing, other case and one letter more: the code must match whole
    // and exactly.
    for (const char *autre : { "qxmz", "", "QXMB", "qxmbq" })
        EXPECT_EQ(s.storedGame(QLatin1String(autre)), cq::StoredGameExtras {}) << autre;
}

TEST_F(ExtraSettingsTest, UnreadableValuesTakeTheirDefaults)
{
    // The code is the very one asked for below, so the default extras come from the unreadable
    // values and not from a game that differs.
    ecrit(extras(),
        "[Display]\nPegMarks=perhaps\n[StoredGame]\nCode=qxmb\nAssisted=2\nSansTrous=true\nSansDoublons=\n"
        "[ComputerGame]\nStrength=Strong\nPlayerGivesKeys=yes\n");
    const cq::ExtraSettings s(extras());
    EXPECT_FALSE(s.pegMarks());
    EXPECT_EQ(s.computerGame(), cq::ComputerGameSettings {});
    EXPECT_EQ(s.storedGame(QStringLiteral("qxmb")), cq::StoredGameExtras {});
}

TEST_F(ExtraSettingsTest, TheGamesSettingsFileStaysByteForByteAsItWas)
{
    // The CRLF line ends matter: a rewrite with plain line feeds would change the bytes even if
    // each value stayed the same.
    const QByteArray jeu
        = "[Parametres Jeu]\r\nIndexLangue=4\r\nIndexJeu=2\r\n[Partie en cours]\r\nCombinaison=qxmb\r\n";
    // The second spelling shows that the game's file is recognised whatever the case of its name.
    for (const char *nom : { "Colorquest.ini", "colorquest.INI" }) {
        SCOPED_TRACE(nom);
        ecrit(chemin(nom), jeu);
        {
            // Beside it, through its own path.
            cq::ExtraSettings aCote(cq::cheminExtraSettings(chemin(nom)));
            aCote.setPegMarks(true);
            aCote.setStoredGame(QStringLiteral("qxmb"), { true, cq::CodeOptions {} });
            EXPECT_TRUE(aCote.sync());
            // Or handed the game's own file by mistake: refused.
            cq::ExtraSettings parErreur(chemin(nom));
            parErreur.setPegMarks(true);
            parErreur.setStoredGame(QStringLiteral("qxmb"), { true, cq::CodeOptions {} });
            parErreur.setComputerGame({ cq::Strength::Strong, true });
            EXPECT_FALSE(parErreur.sync());
            // The refused value is not held in memory either, so the object does not claim a
            // setting it could not save.
            EXPECT_FALSE(parErreur.pegMarks());
        }
        // Compared after the block, when both objects are destroyed, so a write made on
        // destruction would show as well.
        EXPECT_EQ(lit(chemin(nom)), jeu);
        // Removed so that the next name starts afresh and the listing at the end finds only the
        // extras file.
        QFile::remove(chemin(nom));
    }
    EXPECT_EQ(cq::cheminExtraSettings(chemin("Colorquest.ini")), extras());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList { "CQRoyale-extra.ini" });
}

} // namespace
