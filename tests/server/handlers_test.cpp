/*
 * Sends request targets straight to the server's dispatch function, with no socket, and checks the
 * status, headers, body or file path of the reply. Requests go through get(), which joins the open
 * store, the configuration and the request heads into a context for one call. Scores enter through
 * submit(), with a game record that fits the claimed tries, and are read back through the pages
 * that check() and bestLine() ask. Tests that need a refusal build their own target, so that one
 * thing in it is wrong. SetUp() must have opened the store before the first request.
 */
#include "online/protocole.h"
#include "server/routes.h"
#include "server/sitepictures.h"
#include "servertestsupport.h"
#include "ui/langues.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    using test::lineWith;
    using test::readBestLine;
    using test::wonRecord;

    // The key and the query text below name the same category: 4 pegs, 6 colours, no doubles, no
    // holes. Records are made from the key while the pages are asked with the text, and
    // submitTarget() writes the same values once more, so all three must change together.
    const ScoreKey kKey { 4, 6, false, false };
    const QByteArray kCategory = "nbpions=4&nbcouleurs=6&doublons=0&trous=0";

    // Escapes everything but letters, digits and "-._~", so a nickname cannot end its own value:
    // "a&b" becomes "a%26b" and stays one field.
    QByteArray encoded(const QString &value)
    {
        return QUrl::toPercentEncoding(value);
    }

    // The criterion chooses which best the result is meant for: 0 the time, 1 the number of tries.
    // The record goes in unescaped, unlike the nickname and the address, so it must hold no
    // character with a meaning in a query. The order of the keys matters to
    // HostileValuesInAnyKeyChangeNothing, which searches this text.
    QByteArray submitTarget(const char *page, const QString &pseudo, int temps, int coups, int criterion,
        const std::string &partie, const QString &email = QStringLiteral("jane@example.org"))
    {
        return QByteArray("/cqroyale/") + page + "?pseudo=" + encoded(pseudo) + "&email=" + encoded(email)
            + "&temps=" + QByteArray::number(temps) + "&nbcoups=" + QByteArray::number(coups)
            + "&nbpions=4&nbcouleurs=6&doublons=0&temps_nbcoups=" + QByteArray::number(criterion)
            + "&trous=0&partie=" + QByteArray::fromStdString(partie);
    }

    class HandlersTest : public ::testing::TestWithParam<test::StoreFixture::Backend>
    {
    protected:
        void SetUp() override
        {
            // The skip leaves SetUp() at once and the test body does not run, so no test meets a
            // null store.
            if (!m_fixture.available())
                GTEST_SKIP() << "no PostgreSQL server (set CQ_TEST_POSTGRES_URL)";
            m_store = m_fixture.open();
            // A fatal failure here also keeps the test body from running; get() dereferences the
            // store without a check.
            ASSERT_NE(m_store, nullptr);
            m_config.version = QStringLiteral("1.1");
            // Files that a test writes into the fixture's folder are thereby the ones the server
            // offers for download.
            m_config.downloadDir = m_fixture.baseDir();
        }

        // The heads hold the language wish first, then the validator the client already has, as in
        // { "es", {} } or { {}, etag }. The context is built anew for each call, so a test may
        // change m_config between two requests and the next one sees it.
        Reply get(const QByteArray &target, const QByteArray &method = "GET", const RequestHeads &heads = {})
        {
            HandlerContext ctx { *m_store, m_config, heads };
            return dispatch(method, target, ctx);
        }

        // Compares names exactly, case included, and gives the first match. A missing header and
        // an empty one look the same: callers that need the header to be there must check for a
        // non-empty value.
        static QByteArray header(const Reply &r, const QByteArray &name)
        {
            for (const auto &[key, value] : r.headers) {
                if (key == name)
                    return value;
            }
            return {};
        }

        // The record is made for the same number of tries as the query claims, so the result is
        // refused only for its other values. The time is not passed to wonRecord(), so tests may
        // choose it freely.
        Reply submit(const QString &pseudo, int temps, int coups, int criterion = 0,
            const char *page = "cqroyale_insert_score.php",
            const QString &email = QStringLiteral("jane@example.org"))
        {
            return get(submitTarget(page, pseudo, temps, coups, criterion, wonRecord(kKey, coups), email));
        }

        // Empty when the category has no best for this criterion, since the page then carries
        // another marker instead of this line.
        QString bestLine(int criterion)
        {
            const Reply r = get("/cqroyale/cqroyale_recupere_scores.php?" + kCategory
                + "&temps_nbcoups=" + QByteArray::number(criterion));
            return lineWith(r.body, QStringLiteral("meilleurscoretrouve"));
        }

        // Asks what a result would beat without storing anything. An empty answer means that it
        // beats nothing, or that it is too fast to be believed.
        QString check(int temps, int coups)
        {
            // The status is checked with EXPECT and not ASSERT, because ASSERT returns without a
            // value and this function has to return one.
            const Reply r = get("/cqroyale/cqroyale_meilleur_temps.php?" + kCategory
                + "&nbcoups=" + QByteArray::number(coups) + "&temps=" + QByteArray::number(temps));
            EXPECT_EQ(r.status, 200);
            // The page's third line holds the markers, if any.
            return QString::fromUtf8(r.body).section(u'\n', 2, 2);
        }

        test::StoreFixture m_fixture { test::StoreFixture::Backend::Sqlite };
        std::unique_ptr<ScoreStore> m_store;
        ServerConfig m_config;
    };

    TEST_P(HandlersTest, AnswersTheVersionAndTheHomePage)
    {
        EXPECT_EQ(lineWith(get("/cqroyale/cqroyale_sendversion.php").body, QStringLiteral("version:")),
            QStringLiteral("version:1.1"));
        EXPECT_EQ(get("/cqroyale/").status, 200);
        EXPECT_EQ(get("/cqroyale/nothing.php").status, 404);
        // A known address with a wrong method is told apart from an unknown address: 405 with the
        // methods allowed, not 404.
        const Reply post = get("/cqroyale/cqroyale_sendversion.php", "POST");
        EXPECT_EQ(post.status, 405);
        EXPECT_EQ(header(post, "Allow"), "GET, HEAD");
    }

    // The about panel opens the folder without its slash. The way on is
    // relative, so that a server under a path prefix sends to its own folder.
    TEST_P(HandlersTest, TheFolderWithoutItsSlashLeadsRelativelyToTheHomePage)
    {
        const Reply r = get("/cqroyale");
        EXPECT_EQ(r.status, 301);
        EXPECT_EQ(header(r, "Location"), "cqroyale/");
        EXPECT_EQ(header(get("/cqroyale?lang=fr"), "Location"), "cqroyale/?lang=fr");
        // The query is carried over still escaped. Decoded, "%26" would become "&" and cut the
        // value of x in two.
        EXPECT_EQ(header(get("/cqroyale?lang=fr&x=%26%20"), "Location"), "cqroyale/?lang=fr&x=%26%20");
        // Resolving a relative address replaces the last segment only, so "/games/" survives. An
        // absolute "/cqroyale/" would lose the prefix.
        EXPECT_EQ(QUrl(QStringLiteral("https://example.org/games/cqroyale"))
                      .resolved(QUrl(QStringLiteral("cqroyale/"))),
            QUrl(QStringLiteral("https://example.org/games/cqroyale/")));
    }

    // HEAD is answered as GET on every address, the library leaving the body out.
    TEST_P(HandlersTest, HeadIsAnsweredAsGetOnEveryPage)
    {
        // Goes through the server's own table of pages, so an address added there is covered too.
        // They are asked without a query; whatever status GET gives, HEAD must give the same. The
        // bodies are equal here because dispatch() does not drop the body itself.
        for (const AdressePage &a : kPagesServeur) {
            const Reply byGet = get(a.chemin);
            const Reply byHead = get(a.chemin, "HEAD");
            EXPECT_EQ(byHead.status, byGet.status) << a.chemin;
            EXPECT_EQ(byHead.body, byGet.body) << a.chemin;
            EXPECT_EQ(byHead.headers, byGet.headers) << a.chemin;
        }
    }

    // The site's pages may be kept by a proxy, each language apart; the game's
    // answers never are, and keep their headers.
    TEST_P(HandlersTest, SitePagesCarryTheirLanguageAValidatorAndAStrictPolicy)
    {
        // Nothing has been submitted yet: the page of a game must answer 200 even for a category
        // without a best.
        const QByteArray site[] = { "/cqroyale/?lang=it", "/cqroyale/cqroyale_affiche_scores.php?lang=it",
            "/cqroyale/partie?" + kCategory + "&temps_nbcoups=0&lang=it" };
        for (const QByteArray &target : site) {
            const Reply r = get(target);
            ASSERT_EQ(r.status, 200) << target.constData();
            EXPECT_EQ(r.contentType, "text/html; charset=utf-8");
            EXPECT_EQ(header(r, "Content-Language"), "it") << target.constData();
            EXPECT_EQ(header(r, "Vary"), "Accept-Language");
            EXPECT_TRUE(r.cacheControl.startsWith("public, max-age=")) << r.cacheControl.constData();
            const QByteArray csp = header(r, "Content-Security-Policy");
            EXPECT_TRUE(csp.startsWith("default-src 'none'; style-src 'sha256-")) << csp.constData();
            // The policy names no script source, no "unsafe" exception and no outside host; the
            // style is allowed by its digest alone.
            EXPECT_FALSE(csp.contains("script") || csp.contains("unsafe") || csp.contains("http"));
            EXPECT_TRUE(r.body.contains("<html lang=\"it\">"));
            const QByteArray etag = header(r, "ETag");
            ASSERT_FALSE(etag.isEmpty());
            // The validator must match in each form a client or proxy may send: as given, marked
            // weak, within a list, or as "*". The 304 repeats the tag but has no body.
            for (const QByteArray &held : { etag, "W/" + etag, "\"other\", " + etag, QByteArray("*") }) {
                const Reply again = get(target, "GET", { {}, held });
                EXPECT_EQ(again.status, 304) << held.constData();
                EXPECT_TRUE(again.body.isEmpty());
                EXPECT_EQ(header(again, "ETag"), etag);
            }
            EXPECT_EQ(get(target, "GET", { {}, "\"other\"" }).status, 200);
        }
        // The game's answer carries no validator and ignores one sent to it: even "*" gets a full
        // 200, since a 304 would leave the game without the version text.
        const Reply version = get("/cqroyale/cqroyale_sendversion.php");
        EXPECT_EQ(version.cacheControl, "no-store");
        EXPECT_TRUE(version.headers.isEmpty());
        EXPECT_EQ(get("/cqroyale/cqroyale_sendversion.php", "GET", { {}, "*" }).status, 200);
    }

    // Without "lang=" the browser's wish decides; "lang=" wins over it.
    TEST_P(HandlersTest, SitePagesSpeakTheBrowsersLanguageWithoutLang)
    {
        // A regional wish falls back to its language ("es-MX" gives es), and an unreadable one to
        // English. In "fr;q=0.5, it" Italian wins, as a language without a weight counts as 1. An
        // unknown "lang=pt" gives English and does not fall back to the browser's Spanish: once
        // present, the parameter alone decides.
        const std::tuple<const char *, const char *, const char *> cases[] = {
            { "/cqroyale/", "es-MX,es;q=0.9", "es" },
            { "/cqroyale/", "x y z", "en" },
            { "/cqroyale/?lang=de", "es", "de" },
            { "/cqroyale/?lang=pt", "es", "en" },
            { "/cqroyale/cqroyale_affiche_scores.php", "fr;q=0.5, it", "it" },
        };
        for (const auto &[target, accept, lang] : cases) {
            const Reply r = get(target, "GET", { accept, {} });
            EXPECT_EQ(header(r, "Content-Language"), lang) << target << " " << accept;
        }
    }

    // The Debian package of the configuration, under its own name, and its
    // digest on the home page; none configured or none there: no link.
    TEST_P(HandlersTest, OffersTheConfiguredDebianPackageWithItsDigest)
    {
        // No package is configured at this point, so both the address and the link must be absent.
        EXPECT_EQ(get("/cqroyale/telechargement/debian").status, 404);
        EXPECT_FALSE(get("/cqroyale/?lang=en").body.contains("download="));
        m_config.debianPackage = QStringLiteral("colorquest-royale_1.2_amd64.deb");
        QFile deb(m_fixture.baseDir() + QStringLiteral("/colorquest-royale_1.2_amd64.deb"));
        ASSERT_TRUE(deb.open(QIODevice::WriteOnly));
        deb.write("abc");
        // Closing writes out what is still buffered. Without it the server could read an empty
        // file and give another digest.
        deb.close();
        const Reply r = get("/cqroyale/telechargement/debian");
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.contentType, "application/vnd.debian.binary-package");
        EXPECT_EQ(
            header(r, "Content-Disposition"), "attachment; filename=\"colorquest-royale_1.2_amd64.deb\"");
        EXPECT_TRUE(r.filePath.endsWith(QStringLiteral("/colorquest-royale_1.2_amd64.deb")));
        const QByteArray home = get("/cqroyale/?lang=en").body;
        // sha256("abc")
        EXPECT_TRUE(home.contains("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        EXPECT_TRUE(home.contains("href=\"telechargement/debian\""));
        // The version shown is the configured 1.1, not the 1.2 in the package's file name.
        EXPECT_TRUE(home.contains(">1.1<"));
        // The same name replaced: the new digest.
        ASSERT_TRUE(deb.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only the content changes, not the name or the configuration, so a digest remembered by
        // name alone would fail here.
        deb.write("abcd");
        deb.close();
        EXPECT_TRUE(get("/cqroyale/?lang=en")
                        .body.contains("88d4266fd4e6338d13b845fcf289579d209c897823b9217da3e161936f031589"));
    }

    // The pictures of the game the build drew: the home page in the page's
    // language, then the board; each address answers with its picture.
    TEST_P(HandlersTest, TheHomePageShowsTheGameInItsLanguage)
    {
        if (imagesSite().isEmpty())
            GTEST_SKIP() << "a server built without the site's pictures";
        // One picture of the home page for each language, and one board shared by all of them.
        ASSERT_EQ(imagesSite().size(), kNbLangues + 1);
        const QRegularExpression src(QStringLiteral("<img src=\"([^\"]*)\" width=\"(\\d+)\""));
        QSet<QByteArray> homes;
        for (const Langue &langue : kLangues) {
            const QString page = QString::fromUtf8(get("/cqroyale/?lang=" + QByteArray(langue.prefixe)).body);
            QStringList sources;
            // The page writes "&" as "&amp;" inside attributes; it must be turned back before the
            // address can be requested.
            for (auto it = src.globalMatch(page); it.hasNext();)
                sources << it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            ASSERT_EQ(sources.size(), 2) << langue.prefixe;
            EXPECT_EQ(sources[0], QStringLiteral("images/accueil.png?lang=") + QLatin1String(langue.prefixe));
            EXPECT_EQ(sources[1], QStringLiteral("images/plateau.png"));
            const Reply home = get("/cqroyale/" + sources[0].toUtf8());
            EXPECT_EQ(home.status, 200);
            EXPECT_EQ(home.contentType, "image/png");
            EXPECT_TRUE(home.body.startsWith("\x89PNG"));
            homes.insert(home.body);
        }
        // A set keeps equal pictures once, so the full count proves that no two languages were
        // given the same picture.
        EXPECT_EQ(homes.size(), kNbLangues);
        EXPECT_EQ(get("/cqroyale/images/accueil.png").body, get("/cqroyale/images/accueil.png?lang=en").body);
        EXPECT_EQ(get("/cqroyale/images/plateau.png").contentType, "image/png");
    }

    // Every best of the table leads to its game drawn, in the table's language.
    TEST_P(HandlersTest, EveryBestOfTheTableLinksToItsGameDrawn)
    {
        // One best for each criterion: Zoë's by time, Max's by tries. Each fills only its own
        // place, which makes the two links counted below.
        ASSERT_EQ(submit(QStringLiteral("Zoë"), 61, 3, 0).status, 200);
        ASSERT_EQ(submit(QStringLiteral("Max"), 90, 2, 1).status, 200);
        const QString table = QString::fromUtf8(get("/cqroyale/cqroyale_affiche_scores.php?lang=de").body);
        const QRegularExpression link(QStringLiteral("href=\"(partie\\?[^\"]*)\""));
        int links = 0;
        for (auto it = link.globalMatch(table); it.hasNext(); ++links) {
            // The link is relative to the table's folder, so the folder is put in front, after the
            // HTML escapes are undone.
            const QByteArray target = "/cqroyale/"
                + it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")).toUtf8();
            const Reply r = get(target);
            EXPECT_EQ(r.status, 200) << target.constData();
            EXPECT_TRUE(r.body.contains("<svg")) << target.constData();
            EXPECT_TRUE(r.body.contains("lang=\"de\""));
        }
        EXPECT_EQ(links, 2);
        EXPECT_FALSE(table.contains(QStringLiteral("jane")));
        // The criterion must be 0 or 1 and has no default: 2 is refused, and so is leaving it out.
        EXPECT_EQ(get("/cqroyale/partie?" + kCategory + "&temps_nbcoups=2").status, 400);
        EXPECT_EQ(get("/cqroyale/partie?" + kCategory).status, 400);
    }

    // Only a strictly better value counts as a best. With a best time of 100 s and no best for
    // tries, 100 s in 5 tries reports just the empty place, and 99 s adds "tempsbest". Once 4
    // tries are stored, 100 s in 4 tries equals both bests and gets no marker, while 99 s in 3
    // tries beats both.
    TEST_P(HandlersTest, ScoreCheckFollowsWhatIsStored)
    {
        EXPECT_EQ(check(100, 5), QStringLiteral("pasdescore"));
        // The game sends an empty e-mail address when the player gives none.
        ASSERT_EQ(submit(QStringLiteral("t"), 100, 5, 0, "cqroyale_insert_score.php", QString()).status, 200);
        EXPECT_EQ(check(100, 5), QStringLiteral("nbcoupsvide"));
        EXPECT_EQ(check(99, 5), QStringLiteral("tempsbest nbcoupsvide"));
        // Sent for the tries, this result does not touch the best time, though its own 200 s is
        // slower: the 99 s below still has 100 s to beat.
        ASSERT_EQ(submit(QStringLiteral("c"), 200, 4, 1).status, 200);
        EXPECT_EQ(check(100, 4), QString());
        EXPECT_EQ(check(99, 3), QStringLiteral("tempsbest nbcoupsbest"));
    }

    TEST_P(HandlersTest, BestScoreComesBackWithAnAwkwardNicknameAndAMaskedEmail)
    {
        EXPECT_TRUE(get("/cqroyale/cqroyale_recupere_scores.php?" + kCategory + "&temps_nbcoups=0")
                        .body.contains("pasdemeilleurscore"));
        // Holds the characters that separate fields in a query, a space, a percent sign and a
        // letter outside ASCII. It must come back unchanged after being escaped, stored and
        // written into the answer.
        const QString pseudo = QStringLiteral("a&b=c #%é");
        ASSERT_EQ(submit(pseudo, 61, 3, 0).status, 200);
        const QStringList fields = readBestLine(bestLine(0));
        ASSERT_EQ(fields.size(), 6);
        EXPECT_EQ(fields[0], pseudo);
        EXPECT_EQ(fields[1], QStringLiteral("j***@example.org"));
        EXPECT_EQ(fields[3], QStringLiteral("61"));
        EXPECT_EQ(fields[4], QStringLiteral("3"));
        EXPECT_EQ(fields[5].toStdString(), wonRecord(kKey, 3));
        // A best sent for the time leaves the tries empty, even though it carries a number of
        // tries.
        EXPECT_TRUE(bestLine(1).isEmpty());
    }

    // Found by fuzzing: this nickname was stored, and the best score page then held
    // "pasdemeilleurscore", so every player's game showed the category as empty.
    TEST_P(HandlersTest, ANicknameHoldingAMarkerIsRefusedAndTheCategoryStaysReadable)
    {
        EXPECT_EQ(submit(QStringLiteral("Zoë & Copasdemeilleurscore=1"), 58, 4, 1).status, 400);
        // The same nickname without the marker is accepted, so the refusal above comes from the
        // marker and not from "&" or "=".
        ASSERT_EQ(submit(QStringLiteral("Zoë & Co=1"), 58, 4, 1).status, 200);
        const Reply best = get("/cqroyale/cqroyale_recupere_scores.php?" + kCategory + "&temps_nbcoups=1");
        EXPECT_FALSE(best.body.contains("pasdemeilleurscore"));
        EXPECT_EQ(readBestLine(bestLine(1)).value(0), QStringLiteral("Zoë & Co=1"));
    }

    // An update that does not improve the best is still answered 200, but changes nothing. Only
    // the criterion asked for counts: with 50 s stored, 51 s and 50 s lose despite taking 2 tries
    // instead of 4, and 49 s wins despite taking 6.
    TEST_P(HandlersTest, UpdateKeepsABetterStoredBest)
    {
        ASSERT_EQ(submit(QStringLiteral("first"), 50, 4, 0).status, 200);
        for (const auto &[pseudo, temps] : { std::pair { "slower", 51 }, std::pair { "equal", 50 } })
            EXPECT_EQ(
                submit(QString::fromLatin1(pseudo), temps, 2, 0, "cqroyale_update_score.php").status, 200);
        EXPECT_EQ(readBestLine(bestLine(0)).value(0), QStringLiteral("first"));
        EXPECT_EQ(submit(QStringLiteral("faster"), 49, 6, 0, "cqroyale_update_score.php").status, 200);
        EXPECT_EQ(readBestLine(bestLine(0)).value(0), QStringLiteral("faster"));
    }

    TEST_P(HandlersTest, ForgedRecordIsRefusedAndStoresNothing)
    {
        const std::string won = wonRecord(kKey, 4);
        // Three mismatches: 1 try claimed with a record of 4, the right number with the end of the
        // record altered, and 2 tries claimed with a record of 3 on the update page. The time of
        // 10 s is slow enough for each, so the refusal can only come from the record.
        const QByteArray targets[] = {
            submitTarget("cqroyale_insert_score.php", QStringLiteral("cheat"), 10, 1, 1, won),
            submitTarget(
                "cqroyale_insert_score.php", QStringLiteral("cheat"), 10, 4, 1, won.substr(0, 160) + "qxmq"),
            submitTarget("cqroyale_update_score.php", QStringLiteral("cheat"), 10, 2, 0, wonRecord(kKey, 3)),
        };
        for (const QByteArray &target : targets)
            EXPECT_EQ(get(target).status, 400) << target.constData();
        // The category must still be wholly empty; a single stored result would change this
        // marker.
        EXPECT_EQ(check(10, 1), QStringLiteral("pasdescore"));
    }

    // A client knows its own code, so a one-row win is always provable: with a
    // time of 0 s it used to be stored as a best that nobody could ever beat.
    TEST_P(HandlersTest, ResultsFasterThanHalfASecondAPegAreRefused)
    {
        // With 4 pegs the floor is 2 s a try. One try in 1 s and three in 5 s (floor 6 s) are
        // refused, while one try in exactly 2 s is accepted. The accepted case comes last and
        // leaves a best time of 2 s for the checks below.
        const struct {
            const char *page;
            int temps, coups;
            int status;
        } cases[] = {
            { "cqroyale_insert_score.php", 0, 1, 400 },
            { "cqroyale_insert_score.php", 1, 1, 400 },
            { "cqroyale_update_score.php", 5, 3, 400 },
            { "cqroyale_insert_score.php", 2, 1, 200 },
        };
        for (const auto &c : cases)
            EXPECT_EQ(submit(QStringLiteral("fast"), c.temps, c.coups, 0, c.page).status, c.status)
                << c.page << " " << c.temps << "s " << c.coups << " tries";
        // The check answers no marker below the floor, so the game asks for no nickname.
        EXPECT_EQ(check(1, 1), QString());
        // No best for tries is stored, so without the floor this would answer "nbcoupsvide", as
        // the next line does at 6 s, just on the floor.
        EXPECT_EQ(check(5, 3), QString());
        EXPECT_EQ(check(6, 3), QStringLiteral("nbcoupsvide"));
    }

    // Each key of the insert request gets each hostile value; none may store anything.
    TEST_P(HandlersTest, HostileValuesInAnyKeyChangeNothing)
    {
        const QByteArray base
            = submitTarget("cqroyale_insert_score.php", QStringLiteral("ok"), 10, 3, 0, wonRecord(kKey, 3));
        // Quotes and SQL, markup, an overlong value, null bytes, bytes that are not UTF-8, broken
        // percent escapes, a line break, and numbers that are negative or not whole.
        const QByteArray hostile[] = { "%27", "%22%3E%3Cscript%3E", "1%27%20OR%20%271%27%3D%271",
            "1;DROP%20TABLE%20best_scores", QByteArray("x").repeated(5000), "%00", "a%00b", "%FF", "%C3%28",
            "%", "%zz", "%3Cbr%3E", "a%0Ab", "-1", "1.5" };
        const QByteArray keys[] = { "pseudo", "email", "temps", "nbcoups", "nbpions", "nbcouleurs",
            "doublons", "temps_nbcoups", "trous", "partie" };
        for (const QByteArray &key : keys) {
            // The search starts at the query and takes the first match. "nbcoups=" is also the end
            // of "temps_nbcoups=", and the right one is found only because submitTarget() writes
            // nbcoups first.
            const qsizetype at = base.indexOf(key + "=", base.indexOf('?'));
            // The value ends at the next "&". The record is the last field and has none after it,
            // so there the end of the whole target is taken.
            const qsizetype end = std::min<qsizetype>(
                base.indexOf('&', at) < 0 ? base.size() : base.indexOf('&', at), base.size());
            for (const QByteArray &value : hostile) {
                QByteArray target = base;
                // Replaces the value alone, keeping the key and its "=". For temps, the two
                // characters "10" give way to the hostile value.
                target.replace(at + key.size() + 1, end - at - key.size() - 1, value);
                const Reply r = get(target);
                // Quotes and SQL are plain letters in a nickname: those may be stored, but only as text.
                if (r.status == 200)
                    EXPECT_TRUE(key == "pseudo" || key == "email")
                        << key.constData() << "=" << value.left(40).constData();
                else
                    EXPECT_EQ(r.status, 400) << key.constData() << "=" << value.left(40).constData();
            }
        }
        QList<KeyedBests> all;
        // One category may exist, the one asked for: the accepted requests differed in nickname or
        // address only, and no altered peg or colour value opened another.
        ASSERT_TRUE(m_store->allBests(all));
        ASSERT_EQ(all.size(), 1);
        ASSERT_TRUE(all[0].bests.time.has_value());
        EXPECT_FALSE(all[0].bests.time->pseudo.contains(u'<'));
        // 10 s equals the stored time and no best for tries has appeared, so no hostile criterion
        // or count got through.
        EXPECT_EQ(check(10, 3), QStringLiteral("nbcoupsvide"));
    }

    TEST_P(HandlersTest, StrayPercentAnywhereRefusesTheWholeQuery)
    {
        EXPECT_EQ(
            get("/cqroyale/cqroyale_meilleur_temps.php?" + kCategory + "&nbcoups=3&temps=5%").status, 400);
        // An unknown language alone would show the English table; it is the broken escape that
        // turns this into a 400. The valid "%66" on the next line is simply the letter f, so that
        // address reads "lang=fr".
        EXPECT_EQ(get("/cqroyale/cqroyale_affiche_scores.php?lang=%zzfr").status, 400);
        EXPECT_EQ(get("/cqroyale/cqroyale_affiche_scores.php?lang=%66r").status, 200);
    }

    TEST_P(HandlersTest, ServesTheDownloadAndItsSignatureFromTheConfiguredFolder)
    {
        // Before the file is there the address answers 404, so the server needs no executable to
        // run.
        EXPECT_EQ(get("/cqroyale/telechargement/CQRoyale.exe").status, 404);
        for (const char *name : { "CQRoyale.exe", "CQRoyale.exe.sig" }) {
            QFile f(m_fixture.baseDir() + u'/' + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("MZ");
        }
        for (const char *target :
            { "/cqroyale/telechargement/CQRoyale.exe", "/cqroyale/telechargement/CQRoyale.exe.sig" }) {
            // The reply names the file to send instead of holding its bytes, which is why the path
            // is checked and not the body.
            const Reply r = get(target);
            EXPECT_EQ(r.status, 200);
            EXPECT_TRUE(r.filePath.startsWith(m_fixture.baseDir())) << target;
        }
        // An escaped slash must not lead out of the download folder.
        EXPECT_EQ(get("/cqroyale/telechargement/..%2Fscores.db").status, 404);
    }

    // The table is a page for people: a typed or cut address still shows it,
    // in English when the language is missing or not one of the game's.
    TEST_P(HandlersTest, ScoreTablePageAnswersInEnglishWithoutAKnownLanguage)
    {
        ASSERT_EQ(submit(QStringLiteral("Zoë"), 10, 3).status, 200);
        const Reply fr = get("/cqroyale/cqroyale_affiche_scores.php?lang=fr");
        EXPECT_EQ(fr.status, 200);
        EXPECT_TRUE(QString::fromUtf8(fr.body).contains(QStringLiteral("Zoë")));
        EXPECT_TRUE(QString::fromUtf8(fr.body).contains(QStringLiteral("Meilleurs scores")));
        EXPECT_FALSE(fr.body.contains("jane"));
        // Language codes are matched with their case, so "FR" is unknown and gives English.
        // Parameters the page does not know are ignored and do not hide a valid "lang=".
        const std::pair<const char *, const char *> cases[] = {
            { "", "Best scores" },
            { "?lang=xx", "Best scores" },
            { "?lang=", "Best scores" },
            { "?lang=FR", "Best scores" },
            { "?page=2", "Best scores" },
            { "?lang=de&utm_source=forum", "Bestenliste" },
        };
        for (const auto &[query, title] : cases) {
            const Reply r = get(QByteArray("/cqroyale/cqroyale_affiche_scores.php") + query);
            EXPECT_EQ(r.status, 200) << query;
            EXPECT_TRUE(r.body.contains(title)) << query;
            EXPECT_TRUE(QString::fromUtf8(r.body).contains(QStringLiteral("Zoë"))) << query;
        }
    }

    INSTANTIATE_TEST_SUITE_P(Backends, HandlersTest,
        ::testing::Values(test::StoreFixture::Backend::Sqlite, test::StoreFixture::Backend::Postgres),
        [](const auto &info) { return std::string(test::backendName(info.param)); });

} // namespace
} // namespace cq
