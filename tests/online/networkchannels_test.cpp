#include "online/networkchannels.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{

using cq::NetworkChannels;
using cq::TypeRequete;
using namespace std::chrono_literals;

// A loopback HTTP server that answers each path as scripted: a status and a
// body, or silence (the connection stays open and nothing comes), or one of
// the bodies a broken or hostile server sends.
class PetitServeur
{
public:
    enum class Corps {
        Entier,
        Coupe, // the connection drops halfway through the announced body
        Enorme, // 100 MB announced and sent as fast as the client reads
        SansFin, // chunks as fast as the client reads, never a last one
        GoutteAGoutte, // one byte every 20 ms, never a last chunk
    };
    struct Reponse {
        int statut = 200;
        QByteArray corps;
        bool silence = false;
        Corps sorte = Corps::Entier;
    };
    static constexpr qint64 kTailleEnorme = 100'000'000;

    PetitServeur()
    {
        m_serveur.listen(QHostAddress::LocalHost);
        QObject::connect(&m_serveur, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = m_serveur.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { lit(s); });
        });
    }
    QUrl adresse(const char *chemin) const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(m_serveur.serverPort()).arg(QLatin1String(chemin)));
    }

    std::map<QByteArray, Reponse> script;
    QList<QByteArray> recus;

private:
    void lit(QTcpSocket *s)
    {
        const QByteArray tete = s->peek(s->bytesAvailable());
        if (!tete.contains("\r\n\r\n"))
            return;
        s->readAll();
        const QByteArray chemin = tete.split(' ').value(1);
        recus.append(chemin);
        const Reponse r = script.count(chemin) ? script[chemin] : Reponse { 404, "not found" };
        if (r.silence)
            return;
        const QByteArray entete
            = "HTTP/1.1 " + QByteArray::number(r.statut) + " X\r\nContent-Type: text/html\r\n";
        switch (r.sorte) {
        case Corps::Entier:
            s->write(entete + "Content-Length: " + QByteArray::number(r.corps.size())
                + "\r\nConnection: close\r\n\r\n" + r.corps);
            s->disconnectFromHost();
            return;
        case Corps::Coupe:
            s->write(entete + "Content-Length: " + QByteArray::number(r.corps.size()) + "\r\n\r\n"
                + r.corps.left(r.corps.size() / 2));
            s->flush();
            s->abort();
            return;
        case Corps::Enorme:
            s->write(entete + "Content-Length: " + QByteArray::number(kTailleEnorme) + "\r\n\r\n");
            envoieAuRythme(
                s, [](qint64 envoyes) { return envoyes < kTailleEnorme; }, QByteArray(65536, 'x'));
            return;
        case Corps::SansFin:
            s->write(entete + "Transfer-Encoding: chunked\r\n\r\n");
            envoieAuRythme(
                s, [](qint64) { return true; }, "10000\r\n" + QByteArray(65536, 'x') + "\r\n");
            return;
        case Corps::GoutteAGoutte: {
            s->write(entete + "Transfer-Encoding: chunked\r\n\r\n");
            auto *goutte = new QTimer(s);
            QObject::connect(goutte, &QTimer::timeout, s, [s] { s->write("1\r\nx\r\n"); });
            goutte->start(20);
            return;
        }
        }
    }
    // Writes another piece each time the last has gone out, until the client
    // goes away or encore() says no.
    void envoieAuRythme(QTcpSocket *s, std::function<bool(qint64)> encore, const QByteArray &morceau)
    {
        auto ecrit = [this, s, encore, morceau] {
            if (s->bytesToWrite() == 0 && s->state() == QAbstractSocket::ConnectedState && encore(envoyes)) {
                envoyes += morceau.size();
                s->write(morceau);
            }
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, ecrit);
        ecrit();
    }

public:
    // The bytes of body the rhythm-paced answers sent.
    qint64 envoyes = 0;

private:
    QTcpServer m_serveur;
};

struct Fin {
    TypeRequete type;
    std::optional<QStringList> lignes;
};

class NetworkChannelsTest : public ::testing::Test
{
protected:
    std::unique_ptr<NetworkChannels> canaux(
        std::chrono::milliseconds delai = 15s, qsizetype taille = 64 * 1024)
    {
        return std::make_unique<NetworkChannels>(
            [this](TypeRequete t, const std::optional<QStringList> &l) {
                fins.push_back({ t, l });
            },
            delai, taille);
    }
    bool attend(const std::function<bool()> &condition, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < ms)
            QTest::qWait(10);
        return condition();
    }

    PetitServeur serveur;
    std::vector<Fin> fins;
};

TEST_F(NetworkChannelsTest, ALoadWaitsForTheOpeningThenHandsItsLinesWithItsKind)
{
    serveur.script["/a"] = { 200, "<p>\r\ntempsbest\r\n</p>\r\n" };
    auto c = canaux();
    c->chargeReponse(TypeRequete::VerificationScore, serveur.adresse("/a"));
    QTest::qWait(100);
    EXPECT_TRUE(serveur.recus.isEmpty());
    c->ouvre();
    ASSERT_TRUE(attend([&] { return !fins.empty(); }));
    EXPECT_EQ(fins[0].type, TypeRequete::VerificationScore);
    EXPECT_EQ(fins[0].lignes, (QStringList { "<p>", "tempsbest", "</p>" }));
}

TEST_F(NetworkChannelsTest, ANewLoadReplacesThePendingOne)
{
    serveur.script["/lent"] = { 200, {}, true };
    serveur.script["/b"] = { 200, "meilleurscoretrouve" };
    auto c = canaux();
    c->ouvre();
    c->chargeReponse(TypeRequete::VerificationScore, serveur.adresse("/lent"));
    ASSERT_TRUE(attend([&] { return serveur.recus.size() == 1; }));
    c->chargeReponse(TypeRequete::MeilleurScore, serveur.adresse("/b"));
    ASSERT_TRUE(attend([&] { return !fins.empty(); }));
    QTest::qWait(100);
    ASSERT_EQ(fins.size(), 1u);
    EXPECT_EQ(fins[0].type, TypeRequete::MeilleurScore);
    EXPECT_EQ(fins[0].lignes, QStringList { "meilleurscoretrouve" });
}

TEST_F(NetworkChannelsTest, AServerThatFailsOrKeepsSilentEndsAsNoAnswer)
{
    serveur.script["/erreur"] = { 500, "tempsbest" };
    serveur.script["/silence"] = { 200, {}, true };
    const struct {
        QUrl adresse;
        const char *nom;
    } cas[] = {
        { serveur.adresse("/erreur"), "server error" },
        { serveur.adresse("/silence"), "no answer in time" },
        { QUrl(QStringLiteral("http://127.0.0.1:1/x")), "nobody listening" },
    };
    for (const auto &k : cas) {
        fins.clear();
        auto c = canaux(300ms);
        c->ouvre();
        c->chargeReponse(TypeRequete::VerificationScore, k.adresse);
        ASSERT_TRUE(attend([&] { return !fins.empty(); })) << k.nom;
        EXPECT_FALSE(fins[0].lignes.has_value()) << k.nom;
    }
}

// A page never reaches the game halfway, nor beyond the size of any page of
// the score server, whatever it holds: the game reads none of it, stays free
// meanwhile, and stops the transfer.
TEST_F(NetworkChannelsTest, ABrokenOrEndlessPageIsNoAnswer)
{
    using Corps = PetitServeur::Corps;
    const QByteArray marques = "tempsbest\nnbcoupsbest\npasdescore\n";
    serveur.script["/longue"] = { 200, marques + QByteArray(200, 'x') };
    serveur.script["/coupee"] = { 200, marques + QByteArray(200, 'x'), false, Corps::Coupe };
    serveur.script["/enorme"] = { 200, {}, false, Corps::Enorme };
    serveur.script["/sansfin"] = { 200, {}, false, Corps::SansFin };
    serveur.script["/goutte"] = { 200, {}, false, Corps::GoutteAGoutte };
    const struct {
        const char *chemin;
        qsizetype taille;
        std::chrono::milliseconds delai;
    } cas[] = {
        { "/longue", 100, 15s }, // one byte over a limit of 100
        { "/coupee", 64 * 1024, 15s },
        { "/enorme", 64 * 1024, 15s },
        { "/sansfin", 64 * 1024, 15s },
        { "/goutte", 64 * 1024, 500ms },
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.chemin);
        fins.clear();
        serveur.envoyes = 0;
        auto c = canaux(k.delai, k.taille);
        c->ouvre();
        int battements = 0;
        QTimer coeur;
        QObject::connect(&coeur, &QTimer::timeout, [&] { ++battements; });
        coeur.start(1);
        c->chargeReponse(TypeRequete::VerificationScore, serveur.adresse(k.chemin));
        ASSERT_TRUE(attend([&] { return !fins.empty(); }, 20000));
        EXPECT_FALSE(fins[0].lignes.has_value());
        EXPECT_GT(battements, 0); // the game's own events ran during the load
        // Stopped long before the end: a few pieces in flight at most.
        EXPECT_LT(serveur.envoyes, 8 * 1024 * 1024);
        RecordProperty(std::string("sent") + k.chemin, std::to_string(serveur.envoyes));
    }
    // A page of exactly the limit is still read.
    serveur.script["/juste"] = { 200, "tempsbest\n" + QByteArray(90, 'x') };
    fins.clear();
    auto c = canaux(15s, 100);
    c->ouvre();
    c->chargeReponse(TypeRequete::VerificationScore, serveur.adresse("/juste"));
    ASSERT_TRUE(attend([&] { return !fins.empty(); }));
    EXPECT_EQ(fins[0].lignes, (QStringList { "tempsbest", QString(90, u'x') }));
}

TEST_F(NetworkChannelsTest, SendsGoOutSideBySideAndBesideTheReplyChannel)
{
    serveur.script["/lent"] = { 200, {}, true };
    auto c = canaux();
    c->envoie(serveur.adresse("/s1"));
    c->ouvre();
    c->chargeReponse(TypeRequete::MeilleurScore, serveur.adresse("/lent"));
    c->envoie(serveur.adresse("/s2?pseudo=a%26b"));
    ASSERT_TRUE(attend([&] { return serveur.recus.size() == 3; }));
    EXPECT_TRUE(serveur.recus.contains("/s1"));
    EXPECT_TRUE(serveur.recus.contains("/s2?pseudo=a%26b"));
    // The sends' answers are never handed to the game.
    QTest::qWait(100);
    EXPECT_TRUE(fins.empty());
}

TEST_F(NetworkChannelsTest, AnEndlessAnswerToASendIsNotFetchedOn)
{
    // Nobody reads a send's answer, but an endless one must not cost the
    // player's bandwidth until the delay runs out.
    serveur.script["/sansfin"] = { 200, {}, false, PetitServeur::Corps::SansFin };
    auto c = canaux(15s, 64 * 1024);
    c->ouvre();
    bool termine = false;
    QObject::connect(c.get(), &NetworkChannels::envoisTermines, [&] { termine = true; });
    c->envoie(serveur.adresse("/sansfin"));
    ASSERT_TRUE(attend([&] { return termine; }, 10000));
    EXPECT_LT(serveur.envoyes, 8 * 1024 * 1024);
    RecordProperty("sent", std::to_string(serveur.envoyes));
}

} // namespace
