// The game and the server read one table of addresses and keys; these tests
// hold the two sides to it: what the game asks, the server routes and reads.
#include "game/categories.h"
#include "online/protocole.h"
#include "online/requests.h"
#include "server/homepage.h"
#include "server/pages.h"
#include "server/routes.h"
#include "server/scorerequest.h"
#include "ui/langues.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    struct Cible {
        QByteArray chemin;
        QueryValues valeurs;
    };

    // A request as the server takes it apart: the path, then the decoded query.
    Cible decoupe(const QByteArray &requete)
    {
        const qsizetype marque = requete.indexOf('?');
        const auto valeurs
            = decodeQuery(marque < 0 ? QByteArrayView() : QByteArrayView(requete).sliced(marque + 1));
        EXPECT_TRUE(valeurs.has_value()) << requete.constData();
        return { marque < 0 ? requete : requete.left(marque), valeurs.value_or(QueryValues()) };
    }

    std::vector<CategorieScore> toutesLesCategories()
    {
        std::vector<CategorieScore> r;
        for (const Categorie &c : kCategories) {
            for (const bool sansTrous : { false, true }) {
                for (const bool sansDoublons : { false, true })
                    r.push_back({ c.nbPions, c.nbCouleurs, sansTrous, sansDoublons });
            }
        }
        return r;
    }

    TEST(Protocol, EveryPageOfTheTableIsRoutedAndTheFolderToo)
    {
        for (const AdressePage &a : kPagesServeur)
            EXPECT_NE(findRoute(a.chemin), nullptr) << a.chemin;
        EXPECT_NE(findRoute(kDossierServeur), nullptr);
    }

    // Each request of a won game, for every category and option set: the
    // server finds its page and its parser takes it with the values sent.
    TEST(Protocol, TheServerReadsEveryScoreRequestTheGameSends)
    {
        for (const CategorieScore &c : toutesLesCategories()) {
            SCOPED_TRACE(testing::Message()
                << c.nbPions << "/" << c.nbCouleurs << " " << c.sansTrous << c.sansDoublons);
            const ScoreKey cle { c.nbPions, c.nbCouleurs, !c.sansDoublons, !c.sansTrous };
            const PartieGagnee gagnee { c, 3, QStringLiteral("00:10:00"),
                QStringLiteral("1112131421221010") };

            const Cible verification = decoupe(RequeteVerificationScore(gagnee));
            ASSERT_NE(findRoute(verification.chemin), nullptr) << verification.chemin.constData();
            const auto check = parseScoreCheck(verification.valeurs);
            ASSERT_TRUE(check.has_value());
            EXPECT_EQ(check->key, cle);
            EXPECT_EQ(check->nbCoups, 3);
            EXPECT_EQ(check->temps, 600);

            for (const Critere critere : { Critere::Temps, Critere::NbCoups }) {
                const Cible meilleur = decoupe(RequeteMeilleurScore(c, critere));
                ASSERT_NE(findRoute(meilleur.chemin), nullptr) << meilleur.chemin.constData();
                const auto best = parseBestRequest(meilleur.valeurs);
                ASSERT_TRUE(best.has_value());
                EXPECT_EQ(best->key, cle);
                EXPECT_EQ(best->criterion, critere == Critere::Temps ? Criterion::Time : Criterion::Tries);

                for (const bool insert : { true, false }) {
                    const EnvoiScore envoi { QStringLiteral("Zoé & Co"), QStringLiteral("z@b.c"), gagnee,
                        critere, insert };
                    const Cible score = decoupe(RequeteScore(envoi));
                    ASSERT_NE(findRoute(score.chemin), nullptr) << score.chemin.constData();
                    const auto submission = parseSubmission(score.valeurs);
                    ASSERT_TRUE(submission.has_value());
                    EXPECT_EQ(submission->key, cle);
                    EXPECT_EQ(submission->pseudo, envoi.pseudo);
                    EXPECT_EQ(submission->partie, gagnee.partie);
                }
            }
        }
    }

    TEST(Protocol, TheServerRoutesTheVersionAndEveryLanguagesTable)
    {
        EXPECT_NE(findRoute(RequeteVersion()), nullptr);
        for (const Langue &langue : kLangues) {
            const Cible table = decoupe(RequeteTableScores(QLatin1String(langue.prefixe)));
            ASSERT_NE(findRoute(table.chemin), nullptr) << table.chemin.constData();
            EXPECT_EQ(queryValue(table.valeurs, CleRequete::Lang), QLatin1String(langue.prefixe));
        }
    }

    // The home page is for people: each of its links must lead somewhere.
    // Its links are relative: they are taken from the folder, whatever prefix
    // the server sits under.
    TEST(Protocol, EveryLinkOfTheHomePageIsRouted)
    {
        const PaquetDebian paquet { QStringLiteral("cq.deb"), QStringLiteral("1.1"), 3, "00" };
        const QString page = QString::fromUtf8(pageAccueil(kIndexAnglais, paquet, {}));
        const QRegularExpression lien(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        const QUrl dossier(
            QStringLiteral("http://example.org") + QLatin1String(cheminPage(PageServeur::Accueil)));
        int liens = 0;
        for (auto it = lien.globalMatch(page); it.hasNext(); ++liens) {
            const QString cible = it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            EXPECT_FALSE(cible.startsWith(u'/') || cible.contains(u':')) << cible.toStdString();
            const QByteArray resolue
                = dossier.resolved(QUrl(cible))
                      .toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
            EXPECT_NE(findRoute(decoupe(resolue).chemin), nullptr) << resolue.constData();
        }
        // The skip link, home, the table twice, the five languages and the package.
        EXPECT_EQ(liens, 1 + 1 + 2 + kNbLangues + 1);
    }

} // namespace
} // namespace cq
