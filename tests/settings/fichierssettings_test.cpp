// Which settings file a start reads and which one it writes at close.
#include "settings/fichierssettings.h"
#include "settings/inifile.h"
#include "tests/online/fichiersscriptes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class FichiersSettingsTest : public testing::Test
{
protected:
    QString jeu() const { return m_jeu.path(); }
    QString utilisateur() const { return m_config.filePath(QStringLiteral("config/Colorquest Royale")); }
    QString pres() const { return QDir(jeu()).filePath(QStringLiteral("Colorquest.ini")); }
    QString copie() const { return QDir(utilisateur()).filePath(QStringLiteral("Colorquest.ini")); }
    static void cree(const QString &chemin)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Parametres Jeu]\nIndexJeu=3\n");
    }
    cq::FichiersSettings choisit(
        cq::EmplacementSettings emplacement = cq::EmplacementSettings::PresDeLExecutable)
    {
        return cq::choisitFichiersSettings(m_fichiers, jeu(), utilisateur(), emplacement);
    }

    QTemporaryDir m_jeu, m_config;
    cq::test::FichiersScriptes m_fichiers;
};

TEST_F(FichiersSettingsTest, BesideTheExecutableWhenThatFolderCanBeWritten)
{
    for (const bool existe : { false, true }) {
        if (existe)
            cree(pres());
        EXPECT_EQ(choisit(), (cq::FichiersSettings { pres(), pres(), {} }));
    }
    // Nothing is left by the try, and the user's folder is not made.
    EXPECT_EQ(QDir(jeu()).entryList(QDir::Files), QStringList { QStringLiteral("Colorquest.ini") });
    EXPECT_FALSE(QFileInfo::exists(utilisateur()));
}

// An installed game's folder is writable for the super-user: only the build's
// choice keeps it clean.
TEST_F(FichiersSettingsTest, AnInstalledGameAlwaysKeepsThemInTheUsersFolder)
{
    const cq::FichiersSettings f = choisit(cq::EmplacementSettings::DossierUtilisateur);

    EXPECT_EQ(f.ecrit, copie());
    EXPECT_EQ(f.lu, copie());
    EXPECT_TRUE(f.note.isEmpty());
    EXPECT_TRUE(QFileInfo(utilisateur()).isDir());
    EXPECT_EQ(QDir(jeu()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {});
}

// A game unpacked into a folder the player cannot write started as on a first
// start, beside its readable settings, and wrote a second file in the user's
// folder; from then on the two drifted apart.
TEST_F(FichiersSettingsTest, AFolderThatCannotBeWrittenIsReadUntilTheUsersFolderHasItsCopy)
{
    m_fichiers.inscriptible = false;
    const struct {
        const char *cas;
        bool pres, copie;
        bool luPres;
    } cas[] = {
        { "a first start", false, false, false },
        { "the settings left beside the game", true, false, true },
        { "the copy of a start before", true, true, false },
        { "only the copy", false, true, false },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        QFile::remove(pres());
        QFile::remove(copie());
        if (c.pres)
            cree(pres());
        if (c.copie)
            cree(copie());

        const cq::FichiersSettings f = choisit();

        EXPECT_EQ(f.ecrit, copie());
        EXPECT_EQ(f.lu, c.luPres ? pres() : copie());
        EXPECT_TRUE(QFileInfo(utilisateur()).isDir());
        // The terminal is told which file is read and which one is kept.
        EXPECT_TRUE(f.note.contains(QDir::toNativeSeparators(jeu()))) << f.note.toStdString();
        EXPECT_TRUE(f.note.contains(QDir::toNativeSeparators(copie()))) << f.note.toStdString();
        EXPECT_EQ(f.note.contains(QDir::toNativeSeparators(pres())), c.luPres) << f.note.toStdString();
    }
}

TEST_F(FichiersSettingsTest, AGameFolderThatIsNotThereKeepsThemInTheUsersFolder)
{
    cq::FichiersSysteme systeme;
    const QString absent = m_jeu.filePath(QStringLiteral("absent/plus/loin"));

    const cq::FichiersSettings f = cq::choisitFichiersSettings(systeme, absent, utilisateur());

    EXPECT_EQ(f.ecrit, copie());
    cq::IniFile ini;
    ini.writeInteger("P", "IndexJeu", 2);
    EXPECT_TRUE(ini.save(f.ecrit));
}

} // namespace
