// The settings file when the system fails the program writing it: a full disk,
// a kill in the middle of writing, a file or a folder the player cannot write.
// The file of the last close stays whole and nothing else is left in its folder.
#include "settingsofgame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

    // The writer drops to nobody's rights when started by the super-user:
    // what it must write is then nobody's.
    static void aPersonne(const QString &chemin)
    {
        constexpr uid_t kPersonne = 65534;
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(chemin).constData(), kPersonne, kPersonne), 0);
        }
    }
    static void mode(const QString &chemin, mode_t m)
    {
        ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), m), 0);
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

// Two games closed at the same instant on one file: whichever wins, the file
// is one of the two, whole.
TEST_F(SettingsFaultsTest, TwoWritersAtOnceLeaveOneWholeFile)
{
    const std::string second = cq::test::settingsOfGame(1).text();
    for (int essai = 0; essai < 3; ++essai) {
        SCOPED_TRACE(essai);
        QProcess a, b;
        lance(a, { QStringLiteral("loop"), chemin() });
        lance(b, { QStringLiteral("loop"), chemin() });
        QByteArray luA, luB;
        QElapsedTimer horloge;
        horloge.start();
        while ((luA.count('\n') < 2 || luB.count('\n') < 2) && horloge.elapsed() < kPatienceMs) {
            a.waitForReadyRead(20);
            b.waitForReadyRead(20);
            luA += a.readAllStandardOutput();
            luB += b.readAllStandardOutput();
        }
        ASSERT_GE(luA.count('\n'), 2);
        ASSERT_GE(luB.count('\n'), 2);
        QThread::msleep(unsigned(5 * essai));
        ::kill(pid_t(a.processId()), SIGKILL);
        ::kill(pid_t(b.processId()), SIGKILL);
        ASSERT_TRUE(a.waitForFinished(kPatienceMs));
        ASSERT_TRUE(b.waitForFinished(kPatienceMs));
        const std::string texte = relu();
        EXPECT_TRUE(texte == m_premier || texte == second) << texte.size() << " bytes";
    }
}

// A file of mode 444 in a folder the player can write: read, but never
// replaced, and the reason is there to tell.
TEST_F(SettingsFaultsTest, AReadOnlyFileFailsTheSaveWithItsReasonAndStaysAsItWas)
{
    aPersonne(m_dossier.path());
    aPersonne(chemin());
    mode(chemin(), 0444);
    QProcess p;
    lance(p, { QStringLiteral("save"), chemin() });
    ASSERT_TRUE(p.waitForFinished(kPatienceMs));
    EXPECT_EQ(p.exitCode(), 2) << "the save reported success";
    EXPECT_FALSE(p.readAllStandardError().trimmed().isEmpty()) << "no reason given";
    EXPECT_EQ(relu(), m_premier);
    EXPECT_EQ(fichiers(), QStringList { QStringLiteral("Colorquest.ini") });
    mode(chemin(), 0644);
}

// A game unpacked into a folder the player cannot write reads the settings
// left there, and keeps its own in the user's folder.
TEST_F(SettingsFaultsTest, AReadOnlyGameFolderIsReadAndTheSettingsKeptInTheUsersFolder)
{
    const QString jeu = m_dossier.filePath(QStringLiteral("jeu"));
    const QString config = m_dossier.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(jeu));
    const QString pres = QDir(jeu).filePath(QStringLiteral("Colorquest.ini"));
    ASSERT_TRUE(QFile::rename(chemin(), pres));
    aPersonne(m_dossier.path());
    mode(jeu, 0555);
    QProcess p;
    lance(p, { QStringLiteral("choose"), jeu, config });
    ASSERT_TRUE(p.waitForFinished(kPatienceMs));
    const QString copie = QDir(config).filePath(QStringLiteral("Colorquest.ini"));
    EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardOutput()), pres + u'\n' + copie + u'\n');
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    mode(jeu, 0755);

    cq::IniFile ini;
    ASSERT_TRUE(ini.load(copie));
    EXPECT_EQ(ini.text(), cq::test::settingsOfGame(1).text());
    ASSERT_TRUE(ini.load(pres));
    EXPECT_EQ(ini.text(), m_premier);
    EXPECT_EQ(QDir(jeu).entryList(QDir::Files), QStringList { QStringLiteral("Colorquest.ini") });
}

} // namespace
