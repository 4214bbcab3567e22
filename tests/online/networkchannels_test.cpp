#include "online/networkchannels.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace
{

using cq::NetworkChannels;
using cq::TypeRequete;
using namespace std::chrono_literals;

// A loopback HTTP server that answers each path as scripted: a status and a
// body, or silence (the connection stays open and nothing comes).
class PetitServeur
{
public:
    struct Reponse {
        int statut = 200;
        QByteArray corps;
        bool silence = false;
    };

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
        s->write("HTTP/1.1 " + QByteArray::number(r.statut)
            + " X\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(r.corps.size())
            + "\r\nConnection: close\r\n\r\n" + r.corps);
        s->disconnectFromHost();
    }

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

TEST_F(NetworkChannelsTest, APageTooLongIsCutAtTheLimit)
{
    serveur.script["/long"] = { 200, "tempsbest\n" + QByteArray(5000, 'x') + "\nnbcoupsbest\n" };
    auto c = canaux(15s, 100);
    c->ouvre();
    c->chargeReponse(TypeRequete::VerificationScore, serveur.adresse("/long"));
    ASSERT_TRUE(attend([&] { return !fins.empty(); }));
    ASSERT_TRUE(fins[0].lignes.has_value());
    EXPECT_EQ(*fins[0].lignes, (QStringList { "tempsbest", QString(90, u'x') }));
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

} // namespace
