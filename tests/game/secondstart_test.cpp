// The program itself, started twice on one settings file: the second start
// brings the first game to the front and leaves. Each test runs a copy of the
// program in a folder of its own, where it keeps its settings.
#include "environment/instanceunique.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace
{

constexpr int kPatienceMs = 20000;

class SecondStartTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QFile::copy(QStringLiteral(CQ_GAME_EXE), programme())); }
    QString programme() const { return m_dossier.filePath(QStringLiteral("CQRoyale")); }
    QString settings() const { return m_dossier.filePath(QStringLiteral("Colorquest.ini")); }

    std::unique_ptr<QProcess> lance()
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dossier.filePath(QStringLiteral("config")));
        e.insert(QStringLiteral("XDG_DATA_HOME"), m_dossier.filePath(QStringLiteral("data")));
        p->setProcessEnvironment(e);
        p->start(programme(), {});
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    // The game holds its file once its lock is there.
    bool tient() const
    {
        QElapsedTimer horloge;
        horloge.start();
        while (!QFileInfo::exists(cq::cheminVerrou(settings())) && horloge.elapsed() < kPatienceMs)
            QThread::msleep(20);
        return QFileInfo::exists(cq::cheminVerrou(settings()));
    }

    QTemporaryDir m_dossier;
};

TEST_F(SecondStartTest, ASecondStartBringsTheFirstToTheFrontAndLeaves)
{
    auto premier = lance();
    ASSERT_TRUE(tient());
    auto second = lance();
    ASSERT_TRUE(second->waitForFinished(kPatienceMs));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(second->readAllStandardError().contains("already runs on"));
    EXPECT_EQ(premier->state(), QProcess::Running);

    // Closed as the session would, the game writes its file and lets it go.
    premier->terminate();
    ASSERT_TRUE(premier->waitForFinished(kPatienceMs));
    EXPECT_EQ(premier->exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(settings()));
    EXPECT_FALSE(QFileInfo::exists(cq::cheminVerrou(settings())));
}

TEST_F(SecondStartTest, AGameThatCrashedLeavesTheFileToTheNextStart)
{
    auto premier = lance();
    ASSERT_TRUE(tient());
    premier->kill();
    ASSERT_TRUE(premier->waitForFinished(kPatienceMs));
    ASSERT_TRUE(QFileInfo::exists(cq::cheminVerrou(settings())));

    auto suivant = lance();
    EXPECT_FALSE(suivant->waitForFinished(2000)) << suivant->readAllStandardError().toStdString();
    EXPECT_EQ(suivant->state(), QProcess::Running);
    suivant->terminate();
    ASSERT_TRUE(suivant->waitForFinished(kPatienceMs));
    EXPECT_EQ(suivant->exitCode(), 0) << suivant->readAllStandardError().toStdString();
}

} // namespace
