// The settings file when the system fails the program writing it: a full disk,
// a kill in the middle of writing. The file of the last close stays whole and
// nothing else is left in its folder.
#include "settingsofgame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace
{

constexpr int kPatienceMs = 60000;

class SettingsFaultsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        ASSERT_TRUE(cq::test::settingsOfGame(0).save(chemin()));
    }

    QString chemin() const { return m_dossier.filePath(QStringLiteral("Colorquest.ini")); }

    std::string relu() const
    {
        cq::IniFile ini;
        EXPECT_TRUE(ini.load(chemin()));
        return ini.text();
    }

    QStringList fichiers() const { return QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    void lance(QProcess &p, const QStringList &arguments)
    {
        p.start(QStringLiteral(CQ_SETTINGS_WRITER), arguments);
        ASSERT_TRUE(p.waitForStarted());
    }

    QTemporaryDir m_dossier;
    const std::string m_premier = cq::test::settingsOfGame(0).text();
};

TEST_F(SettingsFaultsTest, AFullDiskFailsTheSaveAndKeepsTheLastFileWhole)
{
    for (const char *octets : { "0", "4096", "2000000" }) {
        SCOPED_TRACE(octets);
        QProcess p;
        lance(p, { QStringLiteral("full-disk"), chemin(), QString::fromLatin1(octets) });
        ASSERT_TRUE(p.waitForFinished(kPatienceMs));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2) << "the save reported success";
        EXPECT_EQ(relu(), m_premier);
        EXPECT_EQ(fichiers(), QStringList { QStringLiteral("Colorquest.ini") });
    }
}

TEST_F(SettingsFaultsTest, AKillInTheMiddleOfWritingKeepsTheLastFileWhole)
{
    QProcess p;
    lance(p, { QStringLiteral("killed"), chemin(), QStringLiteral("1000000") });
    ASSERT_TRUE(p.waitForFinished(kPatienceMs));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(relu(), m_premier);
    EXPECT_EQ(fichiers(), QStringList { QStringLiteral("Colorquest.ini") });
}

// Killed at whatever moment: the file is always one of the two games, whole. A
// kill between the new file's naming and its move over the old one may leave
// it beside, under a name of its own that nothing reads.
TEST_F(SettingsFaultsTest, AKillAtAnyMomentLeavesOneWholeFile)
{
    const std::string second = cq::test::settingsOfGame(1).text();
    for (int essai = 0; essai < 5; ++essai) {
        SCOPED_TRACE(essai);
        QProcess p;
        lance(p, { QStringLiteral("loop"), chemin() });
        // A few saves first, then the kill a little later each time.
        QByteArray lu;
        QElapsedTimer horloge;
        horloge.start();
        while (lu.count('\n') < 2 + essai && horloge.elapsed() < kPatienceMs) {
            p.waitForReadyRead(100);
            lu += p.readAllStandardOutput();
        }
        ASSERT_GE(lu.count('\n'), 2 + essai);
        QThread::msleep(unsigned(7 * essai));
        ::kill(pid_t(p.processId()), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(kPatienceMs));
        const std::string texte = relu();
        EXPECT_TRUE(texte == m_premier || texte == second) << texte.size() << " bytes";
        for (const QString &f : fichiers())
            EXPECT_TRUE(f.startsWith(QLatin1String("Colorquest.ini"))) << f.toStdString();
    }
}

} // namespace
