// Whole games against the project's own score server, started on a free
// loopback port with a fresh database: what the game sends is what the server
// stores, and what it stores comes back to the board.
#include "online/recordtext.h"
#include "tests/game/windowfixture.h"
#include "window/formparties.h"
#include "window/formscore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace cq::test
{

namespace
{

    constexpr int kPatienceMs = 15000;
    const std::deque<int> kCode1234 = { 0, 1, 2, 3 };
    const QString kPseudo = QStringLiteral("a&b=c #%é");

    // The server as its operator runs it, on the port the system gives it.
    class ServeurScores
    {
    public:
        ServeurScores()
        {
            QFile config(m_dossier.filePath(QStringLiteral("server.ini")));
            config.open(QIODevice::WriteOnly);
            config.write("[server]\nport=0\naccess_log=\n");
            config.close();
            m_process.setProcessChannelMode(QProcess::MergedChannels);
            m_process.setWorkingDirectory(m_dossier.path());
            m_process.start(QStringLiteral(CQ_SERVER_EXE), { QStringLiteral("--config"), config.fileName() });
            QElapsedTimer t;
            t.start();
            while (!m_sortie.contains("port ") || !m_sortie.mid(m_sortie.indexOf("port ")).contains('\n')) {
                const bool lu = m_process.waitForReadyRead(100);
                if (t.elapsed() > kPatienceMs || (!lu && m_process.state() != QProcess::Running))
                    return;
                m_sortie += m_process.readAll();
            }
            const QByteArray ligne = m_sortie.mid(m_sortie.indexOf("port ") + 5);
            m_port = quint16(ligne.left(ligne.indexOf('\n')).trimmed().toUInt());
        }
        ~ServeurScores()
        {
            m_process.kill();
            m_process.waitForFinished(kPatienceMs);
        }
        quint16 port() const { return m_port; }
        QByteArray sortie() const { return m_sortie; }

    private:
        QTemporaryDir m_dossier;
        QProcess m_process;
        QByteArray m_sortie;
        quint16 m_port = 0;
    };

} // namespace

class WindowWithServer : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(serveur.port(), 0) << serveur.sortie().constData();
        env.serveur = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serveur.port()));
        env.brancheReseau();
        ouvre();
        client(600, 800);
        w->AffichePage(cq::Page::Plateau);
    }
    bool attend(const std::function<bool()> &condition)
    {
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < kPatienceMs)
            QTest::qWait(20);
        return condition();
    }
    template<typename Dialogue> Dialogue *ouvert()
    {
        for (Dialogue *d : w->findChildren<Dialogue *>()) {
            if (d->isVisible())
                return d;
        }
        return nullptr;
    }
    // Wins with the code 1 2 3 4 after the given wrong rows, in this many seconds.
    void gagne(std::initializer_list<std::initializer_list<int>> fausses, int secondes)
    {
        env.random.values = kCode1234;
        valide();
        for (const auto &rangee : fausses) {
            joue(rangee);
            valide();
        }
        env.avance(secondes);
        w->session().TimerCompteurTimer();
        joue({ 1, 2, 3, 4 });
        valide();
        ASSERT_EQ(w->message().situation(), TypeMessage::Gagne);
        clique(w->message().boutonValider());
    }
    // Answers every score dialog that opens with the nickname; their titles in order.
    QStringList deposeScores(const QString &pseudo, int nombre)
    {
        QStringList titres;
        for (int i = 0; i < nombre; ++i) {
            if (!attend([this] { return ouvert<TFormScore>() != nullptr; }))
                break;
            TFormScore *d = ouvert<TFormScore>();
            titres << d->windowTitle() + (d->NewScore ? QStringLiteral(" +") : QStringLiteral(" ="));
            d->EdPseudo->setText(pseudo);
            clique(d->BtnValider);
            attend([d = QPointer(d)] { return !d; });
        }
        return titres;
    }
    // The best of the window's category for a criterion, as the best games dialog shows it.
    bool meilleurEst(TFormParties *d, QRadioButton *critere, const QString &pseudo)
    {
        return attend([&] {
            if (d->LblPseudo->text() == pseudo)
                return true;
            clique(critere); // the sends may still be on their way: ask again
            QTest::qWait(100);
            return false;
        });
    }

    ServeurScores serveur;
};

TEST_F(WindowWithServer, aWonGameIsFiledThenShownAndReplayedFromTheServer)
{
    gagne({ { 1, 1, 1, 1 }, { 2, 1, 4, 3 } }, 125);
    const std::string record = TextePartie(w->jeu());
    const auto partie = w->jeu().partie;
    // A first result of the category: time, then tries, both inserted.
    EXPECT_EQ(deposeScores(kPseudo, 2), (QStringList { "Best time +", "Best number of tries +" }));

    w->menu().action(CommandeMenu::Parties)->trigger();
    ASSERT_TRUE(attend([this] { return ouvert<TFormParties>() != nullptr; }));
    TFormParties *d = ouvert<TFormParties>();
    ASSERT_TRUE(meilleurEst(d, d->rbTemps, kPseudo));
    EXPECT_EQ(d->LblTemps->text(), u"00:02:05");
    EXPECT_EQ(d->LblNbCoups->text(), u"3");
    ASSERT_TRUE(attend([d] { return d->BtnValider->isEnabled(); }));
    // Another category on the board first: the replay takes the game's own.
    w->session().choisitCategorie(3);
    w->DetruitPions();
    w->ConstruitPlateau();
    clique(d->BtnValider);
    EXPECT_EQ(w->jeu().indexJeu, 1);
    EXPECT_EQ(w->jeu().partie, partie);
    EXPECT_EQ(TextePartie(w->jeu()), record);
    EXPECT_EQ(w->colonne().tour()->caption(), u"3");
    EXPECT_EQ(w->colonne().compteur()->caption(), u"00:02:05");
    EXPECT_EQ(piece(QStringLiteral("P3004"))->hint(), u"11");
    EXPECT_EQ(piece(QStringLiteral("P164"))->hint(), u"4");
    clique(d->BtnAnnuler);
    ASSERT_TRUE(attend([this] { return ouvert<TFormParties>() == nullptr; }));

    // A better game later replaces both bests.
    gagne({ { 1, 1, 1, 1 } }, 60);
    EXPECT_EQ(
        deposeScores(QStringLiteral("Zoë"), 2), (QStringList { "Best time =", "Best number of tries =" }));
    w->menu().action(CommandeMenu::Parties)->trigger();
    ASSERT_TRUE(attend([this] { return ouvert<TFormParties>() != nullptr; }));
    d = ouvert<TFormParties>();
    clique(d->rbEssais);
    ASSERT_TRUE(meilleurEst(d, d->rbEssais, QStringLiteral("Zoë")));
    EXPECT_EQ(d->LblNbCoups->text(), u"2");
    EXPECT_EQ(d->LblTemps->text(), u"00:01:00");
}

} // namespace cq::test
