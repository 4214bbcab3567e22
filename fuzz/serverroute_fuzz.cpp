// The server's reading of a raw request target, before any database: the
// path's route, the query's decoding and each request's checks. A query read
// is one that, encoded again, reads the same; every checked request holds
// values within the game's ranges.
#include "fuzz/fuzztarget.h"
#include "fuzz/gameinputs.h"
#include "server/querydecoder.h"
#include "server/recordcheck.h"
#include "server/routes.h"
#include "server/scorerequest.h"

#include <QUrl>

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    return requestTargets();
}

std::vector<std::string> dictionary()
{
    return serverWords();
}

} // namespace cq::fuzz

namespace
{

// A category exists when it has rows: a pair of sizes whose row count isn't positive is refused.
// The key's other two flags play no part.
bool keyInRange(const cq::ScoreKey &k)
{
    return cq::rowsOfCategory(k.nbPions, k.nbCouleurs) > 0;
}

// Rebuilds the query from its decoded pairs and decodes it again. Percent-encoding both sides
// keeps a '&' or '=' inside a value from passing for a separator: a = "b&c" becomes "a=b%26c".
void requireSameQuery(const cq::QueryValues &q)
{
    QByteArray encoded;
    for (const QString &key : q.keys()) {
        // Even an empty key with an empty value adds "=", so the next pair still gets its "&".
        encoded += (encoded.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(key) + '='
            + QUrl::toPercentEncoding(*q.value(key));
    }
    const auto again = cq::decodeQuery(encoded);
    bool same = again && again->keys() == q.keys();
    // When the second decoding fails, same is already false and the && keeps again from being
    // dereferenced.
    for (const QString &key : q.keys())
        same = same && again->value(key) == q.value(key);
    cq::fuzz::require(same, "a decoded query, encoded again, decodes the same");
}

// Runs the four parsers on the same query, whatever its path; one that refuses it is skipped.
void requireCheckedValues(const cq::QueryValues &q)
{
    using namespace cq;
    if (const auto c = parseScoreCheck(q))
        fuzz::require(keyInRange(c->key) && c->nbCoups >= 1
                && c->nbCoups <= rowsOfCategory(c->key.nbPions, c->key.nbCouleurs) && c->temps >= 0
                && c->temps <= kMaxSeconds,
            "a score check holds a category, its tries and a time of day");
    if (const auto k = parseCategory(q))
        fuzz::require(keyInRange(*k), "a category is one of the game's");
    if (const auto b = parseBestRequest(q))
        fuzz::require(keyInRange(b->key), "a best score request names a category of the game");
    if (const auto s = parseSubmission(q)) {
        // Cleaning must change nothing the second time, and a text it now refuses fails the
        // comparison too.
        fuzz::require(keyInRange(s->key) && cleanFreeText(s->pseudo, 1, kMaxPseudoLength) == s->pseudo
                && cleanFreeText(s->email, 0, kMaxEmailLength) == s->email,
            "a result's nickname and e-mail address stay as they were checked");
        // Either verdict is accepted here; the call only has to return.
        recordProvesWin(s->partie.toStdString(), s->key, s->nbCoups);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    const QByteArrayView target(data, qsizetype(size));
    // The first '?' splits the target: "/a?b=1" gives mark 2, path "/a" and query "b=1"; later
    // ones stay in the query.
    const qsizetype mark = target.indexOf('?');
    // A path that doesn't decode skips the route lookup, but its query is still read.
    if (const auto path = percentDecode(mark < 0 ? target : target.first(mark)))
        findRoute(*path);
    // With '?' as the last byte, mark + 1 equals the size and the query is empty.
    const auto query = decodeQuery(mark < 0 ? QByteArrayView() : target.sliced(mark + 1));
    if (!query)
        return 0;
    requireSameQuery(*query);
    requireCheckedValues(*query);
    return 0;
}
