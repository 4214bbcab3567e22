// One game per settings file, between real processes: the lock beside the file
// and the local socket that brings the running game to the front.
#include "environment/instanceunique.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Resultat = cq::InstanceUnique::Resultat;
using namespace std::chrono_literals;

constexpr int kPatienceMs = 10000;

class InstanceUniqueTest : public testing::Test
{
protected:
    QString chemin() const { return m_dossier.filePath(QStringLiteral("Colorquest.ini")); }
    QString verrou() const { return cq::cheminVerrou(chemin()); }

    // A start of the game in a process of its own.
    std::unique_ptr<QProcess> demarre(const QString &fichier, int patienceMs = 5000, int fenetreMs = 0)
    {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(CQ_INSTANCE_HOLDER),
            { fichier, QString::number(patienceMs), QString::number(fenetreMs) });
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    std::unique_ptr<QProcess> demarre() { return demarre(chemin()); }
    // Its next line: how the start went, or a call it answered.
    static QByteArray ligne(QProcess &p)
    {
        QElapsedTimer horloge;
        horloge.start();
        while (!p.canReadLine() && horloge.elapsed() < kPatienceMs)
            if (!p.waitForReadyRead(100) && p.state() == QProcess::NotRunning)
                break;
        return p.readLine().trimmed();
    }
    static void arrete(QProcess &p)
    {
        p.kill();
        p.waitForFinished(kPatienceMs);
    }

    QTemporaryDir m_dossier;
};

TEST_F(InstanceUniqueTest, ASecondStartOnTheSameFileCallsTheFirstAndLeaves)
{
    auto premier = demarre();
    ASSERT_EQ(ligne(*premier), "held");
    EXPECT_TRUE(QFileInfo::exists(verrou()));
    for (int essai = 0; essai < 2; ++essai) {
        SCOPED_TRACE(essai);
        auto second = demarre();
        ASSERT_TRUE(second->waitForFinished(kPatienceMs));
        EXPECT_EQ(second->readAllStandardOutput(), "front\n");
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_EQ(ligne(*premier), "called");
    }
    // By another path to the same file, it is the same game.
    cq::InstanceUnique ici([] {});
    EXPECT_EQ(ici.reserve(m_dossier.path() + QStringLiteral("/./Colorquest.ini"), 5s),
        Resultat::AutreJeuAuPremierPlan);
    EXPECT_EQ(ligne(*premier), "called");
    arrete(*premier);
}

// The game answers later starts once its window is up, not as soon as it
// holds the file: a start in between waits for the answer instead of taking
// the game for a silent one or starting a second game.
TEST_F(InstanceUniqueTest, AStartWhileTheFirstGameMakesItsWindowWaitsForItsAnswer)
{
    auto premier = demarre(chemin(), 5000, 700);
    ASSERT_EQ(ligne(*premier), "held");
    QElapsedTimer horloge;
    horloge.start();
    auto second = demarre();
    ASSERT_TRUE(second->waitForFinished(kPatienceMs));
    EXPECT_EQ(second->readAllStandardOutput(), "front\n");
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_GE(horloge.elapsed(), 300) << "answered before the window was up";
    EXPECT_EQ(ligne(*premier), "called");
    arrete(*premier);

    // Held without answering, the file still belongs to the game: a start whose
    // patience runs out first leaves without a second game.
    auto lent = demarre(chemin(), 5000, 3000);
    ASSERT_EQ(ligne(*lent), "held");
    auto impatient = demarre(chemin(), 300);
    ASSERT_TRUE(impatient->waitForFinished(kPatienceMs));
    EXPECT_EQ(impatient->readAllStandardOutput(), "silent\n");
    EXPECT_EQ(impatient->exitCode(), 3);
    auto patient = demarre();
    ASSERT_TRUE(patient->waitForFinished(kPatienceMs));
    EXPECT_EQ(patient->readAllStandardOutput(), "front\n");
    EXPECT_EQ(ligne(*lent), "called");
    arrete(*lent);
}

// A game killed, or crashed, leaves its lock and its socket behind.
TEST_F(InstanceUniqueTest, ALockLeftByAGameThatCrashedIsTakenOver)
{
    auto premier = demarre();
    ASSERT_EQ(ligne(*premier), "held");
    arrete(*premier);
    ASSERT_TRUE(QFileInfo::exists(verrou()));

    QElapsedTimer horloge;
    horloge.start();
    auto suivant = demarre();
    EXPECT_EQ(ligne(*suivant), "held");
    EXPECT_LT(horloge.elapsed(), 3000);
    auto troisieme = demarre();
    ASSERT_TRUE(troisieme->waitForFinished(kPatienceMs));
    EXPECT_EQ(troisieme->readAllStandardOutput(), "front\n");
    EXPECT_EQ(ligne(*suivant), "called");
    arrete(*suivant);
}

// What a lock file says does not hold the file, the hold on it does: an empty
// one (a game stopped before writing its name) is taken at once, unless a
// living game still holds it.
TEST_F(InstanceUniqueTest, AnEmptyLockIsTakenOverOnlyWhenNoGameHoldsIt)
{
    QFile vide(verrou());
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        vide.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    // Held as a game holds the lock it is writing.
    const int tenu = ::open(QFile::encodeName(verrou()).constData(), O_RDONLY);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX | LOCK_NB), 0);
    cq::InstanceUnique ici([] {});
    EXPECT_EQ(ici.reserve(chemin(), 300ms), Resultat::AutreJeuMuet);
    ::close(tenu);

    QElapsedTimer horloge;
    horloge.start();
    EXPECT_EQ(ici.reserve(chemin(), 5s), Resultat::Obtenue);
    EXPECT_LT(horloge.elapsed(), 3000);
    ici.libere();
}

// Starts that keep taking the file and letting it go, side by side: a start
// that opened the lock file just before its game removed it must not count
// that file, or two games would hold the settings at once.
TEST_F(InstanceUniqueTest, StartsTakingAndLettingGoNeverHoldTheFileTogether)
{
    std::atomic<int> tenants = 0, maximum = 0, prises = 0;
    std::vector<std::thread> fils;
    for (int f = 0; f < 8; ++f)
        fils.emplace_back([&] {
            cq::InstanceUnique ici([] {});
            for (int essai = 0; essai < 2000; ++essai) {
                if (ici.reserve(chemin(), 0ms) != Resultat::Obtenue)
                    continue;
                const int ensemble = ++tenants;
                int vu = maximum;
                while (ensemble > vu && !maximum.compare_exchange_weak(vu, ensemble)) { }
                ++prises;
                std::this_thread::yield();
                --tenants;
                ici.libere();
            }
        });
    for (std::thread &fil : fils)
        fil.join();
    EXPECT_EQ(maximum, 1);
    EXPECT_GT(prises, 10);
    EXPECT_FALSE(QFileInfo::exists(verrou()));
}

TEST_F(InstanceUniqueTest, AGameThatLetsTheFileGoLeavesItToTheNextStart)
{
    cq::InstanceUnique ici([] {});
    ASSERT_EQ(ici.reserve(chemin(), 1s), Resultat::Obtenue);
    ici.libere();
    EXPECT_FALSE(QFileInfo::exists(verrou()));

    auto suivant = demarre();
    EXPECT_EQ(ligne(*suivant), "held");
    EXPECT_EQ(ici.reserve(chemin(), 5s), Resultat::AutreJeuAuPremierPlan);
    EXPECT_EQ(ligne(*suivant), "called");
    arrete(*suivant);
}

// A game that hangs holds the file: a later start says so after its patience,
// rather than waiting for ever or starting a second game on the file.
TEST_F(InstanceUniqueTest, AGameThatDoesNotAnswerIsToldAfterThePatience)
{
    auto premier = demarre();
    ASSERT_EQ(ligne(*premier), "held");
    ::kill(pid_t(premier->processId()), SIGSTOP);
    cq::InstanceUnique ici([] {});
    QElapsedTimer horloge;
    horloge.start();
    EXPECT_EQ(ici.reserve(chemin(), 500ms), Resultat::AutreJeuMuet);
    EXPECT_LT(horloge.elapsed(), 3000);
    EXPECT_TRUE(ici.raison().contains(QString::number(premier->processId()))) << ici.raison().toStdString();
    ::kill(pid_t(premier->processId()), SIGCONT);
    arrete(*premier);
}

TEST_F(InstanceUniqueTest, TwoStartsAtTheSameInstantMakeOneGame)
{
    for (int essai = 0; essai < 3; ++essai) {
        SCOPED_TRACE(essai);
        auto a = demarre();
        auto b = demarre();
        const QByteArray la = ligne(*a), lb = ligne(*b);
        ASSERT_TRUE((la == "held" && lb == "front") || (la == "front" && lb == "held"))
            << la.constData() << " " << lb.constData();
        QProcess &tenant = la == "held" ? *a : *b;
        QProcess &parti = la == "held" ? *b : *a;
        ASSERT_TRUE(parti.waitForFinished(kPatienceMs));
        EXPECT_EQ(parti.exitCode(), 0);
        EXPECT_EQ(ligne(tenant), "called");
        arrete(tenant);
    }
}

TEST_F(InstanceUniqueTest, EachSettingsFileHasItsOwnGame)
{
    const QString autre = m_dossier.filePath(QStringLiteral("autre/Colorquest.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(autre).absolutePath()));
    EXPECT_NE(cq::nomServeurLocal(chemin()), cq::nomServeurLocal(autre));
    auto a = demarre();
    auto b = demarre(autre);
    EXPECT_EQ(ligne(*a), "held");
    EXPECT_EQ(ligne(*b), "held");
    arrete(*a);
    arrete(*b);

    // Where no lock can be made, nothing holds the file: the game plays.
    cq::InstanceUnique ici([] {});
    EXPECT_EQ(
        ici.reserve(m_dossier.filePath(QStringLiteral("absent/Colorquest.ini")), 1s), Resultat::SansVerrou);
    EXPECT_FALSE(ici.raison().isEmpty());
}

} // namespace
