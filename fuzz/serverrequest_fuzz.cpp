// The server's answer to requests as its serving threads make it, against a
// database in memory. The input is a short session, one request a line
// ("METHOD /target", or a bare target for GET), run on an empty database.
// Every request gets an answer the server means to give (a healthy database
// never gives 503); a stored best is one the checks allow, and the best score
// reply gives it back to the game field by field.
#include "fuzz/fuzztarget.h"
#include "fuzz/gameinputs.h"
#include "game/plausibility.h"
#include "server/pages.h"
#include "server/recordcheck.h"
#include "server/routes.h"
#include "server/sqlitescorestore.h"

#include <QCoreApplication>
#include <QStringList>

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    std::vector<std::string> sessions = requestTargets();
    // Two sessions: results stored, then checked against and fetched.
    std::string both[2];
    for (const std::string &target : requestTargets()) {
        const bool submit = target.find("_score.php") != std::string::npos;
        both[submit ? 0 : 1] += target + '\n';
    }
    sessions.push_back(both[0] + both[1]);
    sessions.push_back("HEAD /cqroyale/cqroyale_sendversion.php\nPOST " + requestTargets().back());
    return sessions;
}

std::vector<std::string> dictionary()
{
    std::vector<std::string> words = serverWords();
    words.insert(words.end(), { "\n", "GET ", "HEAD " });
    return words;
}

} // namespace cq::fuzz

namespace
{

cq::ScoreStore &store()
{
    static int argc = 1;
    static char name[] = "serverrequest_fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static const auto opened = [] {
        QString error;
        // Shared, so that the bests' own read-only connection sees the same database.
        auto s = cq::SqliteScoreStore::open(
            QStringLiteral("file:cqfuzz?mode=memory&cache=shared"), QStringLiteral("fuzz"), &error);
        cq::fuzz::require(s != nullptr, "the database in memory opens");
        return s;
    }();
    return *opened;
}

cq::Reply answer(std::string_view line)
{
    static const cq::ServerConfig config;
    cq::HandlerContext ctx { store(), config };
    const auto space = line.find(' ');
    const std::string_view method = space == std::string_view::npos ? "GET" : line.substr(0, space);
    const std::string_view target = space == std::string_view::npos ? line : line.substr(space + 1);
    return cq::dispatch(QByteArrayView(method.data(), qsizetype(method.size())),
        QByteArrayView(target.data(), qsizetype(target.size())), ctx);
}

// The game reads the best line piece by piece between the "<br>"s, each piece's
// value after its first "=", the record trimmed.
QStringList bestFields(const QByteArray &page)
{
    for (const QString &line : QString::fromUtf8(page).split(u'\n')) {
        if (!line.contains(QLatin1String(cq::marker::kMeilleurScoreTrouve)))
            continue;
        QStringList fields;
        for (const QString &piece : line.split(QStringLiteral("<br>")))
            fields << piece.mid(piece.indexOf(u'=') + 1);
        fields.last() = fields.last().trimmed();
        return fields;
    }
    return {};
}

void requireBestReadsBack(const cq::Submission &s)
{
    using namespace cq;
    const QString target = QStringLiteral("/cqroyale/cqroyale_recupere_scores.php?nbpions=%1&nbcouleurs=%2"
                                          "&doublons=%3&trous=%4&temps_nbcoups=%5")
                               .arg(s.key.nbPions)
                               .arg(s.key.nbCouleurs)
                               .arg(int(s.key.doublons))
                               .arg(int(s.key.trous))
                               .arg(int(s.criterion));
    const Reply r = answer(target.toStdString());
    const QStringList expected { s.pseudo, maskEmail(s.email), QString(), QString::number(s.temps),
        QString::number(s.nbCoups), s.partie };
    QStringList read = bestFields(r.body);
    if (read.size() == expected.size())
        read[2].clear(); // the date is the server's own
    fuzz::require(r.status == 200 && read == expected, "a stored best reads back field by field");
    fuzz::require(!r.body.contains(marker::kPasDeMeilleurScore), "a found best never reads as none");
}

void requireStoredBestsValid()
{
    using namespace cq;
    QList<KeyedBests> all;
    fuzz::require(store().allBests(all), "the database in memory reads");
    for (const KeyedBests &k : all) {
        for (const auto &best : { k.bests.time, k.bests.tries }) {
            if (!best)
                continue;
            fuzz::require(recordProvesWin(best->partie.toStdString(), k.key, best->nbCoups)
                    && TempsPlausible(k.key.nbPions, best->nbCoups, best->temps)
                    && cleanFreeText(best->pseudo, 1, kMaxPseudoLength) == best->pseudo
                    && cleanFreeText(best->email, 0, kMaxEmailLength) == best->email,
                "every stored best passes the checks");
        }
        // The next session starts from an empty database.
        store().remove(k.key, Criterion::Time);
        store().remove(k.key, Criterion::Tries);
    }
}

std::optional<cq::Submission> storedSubmission(std::string_view line, const cq::Reply &r)
{
    const auto query = line.find('?');
    if (r.status != 200 || !r.body.contains("enregistre") || query == std::string_view::npos)
        return std::nullopt;
    const auto q
        = cq::decodeQuery(QByteArrayView(line.data() + query + 1, qsizetype(line.size() - query - 1)));
    return q ? cq::parseSubmission(*q) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    std::string_view session = fuzz::text(data, size);
    while (!session.empty()) {
        const auto end = std::min(session.find('\n'), session.size());
        const std::string_view line = session.substr(0, end);
        session.remove_prefix(std::min(end + 1, session.size()));
        const Reply r = answer(line);
        fuzz::require(
            r.status == 200 || r.status == 301 || r.status == 400 || r.status == 404 || r.status == 405,
            "every request gets an answer the server means");
        fuzz::require(!r.body.isEmpty() || !r.filePath.isEmpty(), "every answer has a body");
        if (const auto stored = storedSubmission(line, r))
            requireBestReadsBack(*stored);
    }
    requireStoredBestsValid();
    return 0;
}
