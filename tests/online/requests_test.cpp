/*
 * Checks the text of each request to the score server, from the script's path to the last key of
 * its query. The request functions take a won game or a category, turn the clock text into seconds
 * and percent-encode what the player typed. AdresseRequete then puts the finished bytes after the
 * server's base address without encoding them again. A game whose time cannot be read gives an
 * empty request, and an empty request gives an invalid address.
 */
#include "online/requests.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace
{

using cq::CategorieScore;
using cq::Critere;
using cq::EnvoiScore;
using cq::PartieGagnee;

const CategorieScore kCinqPions { 5, 8, false, true }; // holes allowed, no duplicates

// The default clock text is 1 * 3600 + 2 * 60 + 5 = 3725 seconds, the number the expected queries
// below carry.
PartieGagnee gagnee(const QString &temps = QStringLiteral("01:02:05"))
{
    return { kCinqPions, 7, temps, QStringLiteral("1112131421221010abc") };
}

// Keys and values of a query in their order, each value decoded as the server decodes it.
QList<std::pair<QString, QString>> cles(const QByteArray &requete)
{
    const QByteArray query = requete.mid(requete.indexOf('?') + 1);
    QList<std::pair<QString, QString>> r;
    // Splitting comes before decoding, so an encoded "&" inside a value does not cut it.
    // fromPercentEncoding leaves a "+" as it is, where form decoding would read a blank; that is
    // why the free-text test also checks that no "+" is sent.
    for (const QByteArray &morceau : query.split('&')) {
        const qsizetype egal = morceau.indexOf('=');
        r.append({ QString::fromUtf8(morceau.left(egal)),
            QString::fromUtf8(QByteArray::fromPercentEncoding(morceau.mid(egal + 1))) });
    }
    return r;
}

TEST(Requetes, EachRequestHasItsScriptAndItsKeysInTheirOrder)
{
    // Whole requests are compared, so the order of the keys counts too, and it differs by script:
    // the best-score request has trous before temps_nbcoups, the insert and update requests have
    // it after. The last flag of a score to send picks the script, true for insert and false for
    // update.
    const struct {
        QByteArray requete;
        const char *attendu;
    } cas[] = {
        { cq::RequeteVersion(), "/cqroyale/cqroyale_sendversion.php" },
        { cq::RequeteVerificationScore(gagnee()),
            "/cqroyale/"
            "cqroyale_meilleur_temps.php?nbpions=5&nbcouleurs=8&doublons=0&trous=1&nbcoups=7&temps=3725" },
        { cq::RequeteMeilleurScore(kCinqPions, Critere::NbCoups),
            "/cqroyale/"
            "cqroyale_recupere_scores.php?nbpions=5&nbcouleurs=8&doublons=0&trous=1&temps_nbcoups=1" },
        { cq::RequeteMeilleurScore({ 4, 6, true, false }, Critere::Temps),
            "/cqroyale/"
            "cqroyale_recupere_scores.php?nbpions=4&nbcouleurs=6&doublons=1&trous=0&temps_nbcoups=0" },
        { cq::RequeteScore({ QStringLiteral("Zoe"), QString(), gagnee(), Critere::Temps, true }),
            "/cqroyale/"
            "cqroyale_insert_score.php?pseudo=Zoe&email=&temps=3725&nbcoups=7&nbpions=5&nbcouleurs=8"
            "&doublons=0&temps_nbcoups=0&trous=1&partie=1112131421221010abc" },
        { cq::RequeteScore(
              { QStringLiteral("Zoe"), QStringLiteral("z@b.c"), gagnee(), Critere::NbCoups, false }),
            "/cqroyale/cqroyale_update_score.php?pseudo=Zoe&email=z%40b.c&temps=3725&nbcoups=7&nbpions=5"
            "&nbcouleurs=8&doublons=0&temps_nbcoups=1&trous=1&partie=1112131421221010abc" },
        { cq::RequeteTableScores(QStringLiteral("it")), "/cqroyale/cqroyale_affiche_scores.php?lang=it" },
    };
    for (const auto &c : cas)
        EXPECT_EQ(c.requete, c.attendu);
}

// A nickname or address is sent as typed: nothing in it can add a key, change
// one or cut the value short, whatever the server's decoder makes of "+" or "%".
TEST(Requetes, FreeTextArrivesAsTypedAndNeverAddsOrChangesAKey)
{
    const QString textes[] = {
        QStringLiteral("a&b=c #%é"),
        QStringLiteral("  Zoë + Co  "),
        QStringLiteral("x&temps=1&nbcoups=1"),
        QStringLiteral("%26%3D%2B"),
        QStringLiteral("?#/\\;'\""),
        QStringLiteral("李小龍 🐉"),
    };
    for (const QString &t : textes) {
        const QByteArray r = cq::RequeteScore({ t, t, gagnee(), Critere::Temps, true });
        const auto q = cles(r);
        // Unescaped, "x&temps=1&nbcoups=1" in both fields would give 14 keys in place of 10 and
        // put a false time third. The test stops here on a wrong count, before it indexes the
        // list.
        ASSERT_EQ(q.size(), 10) << r.constData();
        EXPECT_EQ(q[0], std::pair(QStringLiteral("pseudo"), t)) << r.constData();
        EXPECT_EQ(q[1], std::pair(QStringLiteral("email"), t)) << r.constData();
        EXPECT_EQ(q[2], std::pair(QStringLiteral("temps"), QStringLiteral("3725"))) << r.constData();
        // Only the ASCII letters, digits and "-._~" go out unchanged.
        EXPECT_FALSE(r.contains(' ') || r.contains('#') || r.contains('+')) << r.constData();
    }
}

TEST(Requetes, AClockTextThatIsNoTimeSendsNothing)
{
    for (const QString &temps : { QString(), QStringLiteral("12:00"), QStringLiteral("ab:cd:ef") }) {
        EXPECT_TRUE(cq::RequeteVerificationScore(gagnee(temps)).isEmpty()) << temps.toStdString();
        EXPECT_TRUE(
            cq::RequeteScore({ QStringLiteral("p"), {}, gagnee(temps), Critere::Temps, true }).isEmpty());
    }
}

TEST(AdresseRequete, PutsTheRequestAfterTheServersBaseAddressAsItIs)
{
    const QUrl base(QStringLiteral("http://127.0.0.1:8080"));
    const QByteArray r
        = cq::RequeteScore({ QStringLiteral("a&b=c #%é"), {}, gagnee(), Critere::Temps, true });
    const QUrl u = cq::AdresseRequete(base, r);
    // The bytes must come through unchanged: encoding a second time would turn "%26" into "%2526",
    // and the server would receive the escape instead of the character.
    EXPECT_EQ(u.toEncoded(), "http://127.0.0.1:8080" + r);
    EXPECT_EQ(QUrlQuery(u).queryItemValue(QStringLiteral("pseudo"), QUrl::FullyDecoded), u"a&b=c #%é");
    EXPECT_FALSE(cq::AdresseRequete(base, {}).isValid());
}

} // namespace
