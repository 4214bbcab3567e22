/*
 * Turns decoded query values into typed requests, or into nothing when a value is off. Each parser
 * first demands exactly the keys of its request, then reads the category with its options, then
 * the values that depend on it. The small readers number(), flag(), scoreKey() and criterion()
 * hold the rules, so a value means the same in every request.
 */
#include "scorerequest.h"

#include "game/categories.h"
#include "online/protocole.h"

#include <algorithm>
#include <span>

namespace cq
{

namespace
{

    QString keyName(CleRequete key)
    {
        return QLatin1String(nomCle(key));
    }

    // Equal counts plus every key present leave no room for an extra key. This relies on neither
    // side holding a key twice, which decodeQuery() ensures for the query.
    bool hasExactlyKeys(const QueryValues &q, std::span<const CleRequete> keys)
    {
        if (q.size() != static_cast<qsizetype>(keys.size()))
            return false;
        for (const CleRequete key : keys) {
            if (!q.contains(keyName(key)))
                return false;
        }
        return true;
    }

    // Plain decimal without sign, padding or separators, within [low, high].
    std::optional<int> number(const QueryValues &q, CleRequete key, int low, int high)
    {
        const auto text = queryValue(q, key);
        // Takes ASCII digits only; QChar::isDigit() would let the digits of other scripts through.
        const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        // Nine digits at most keep toInt() from overflowing, as 999999999 fits in an int. "0"
        // passes, while "07", "+7" and an empty value do not.
        if (!text || text->isEmpty() || text->size() > 9 || (text->size() > 1 && text->front() == u'0')
            || !std::all_of(text->begin(), text->end(), digit))
            return std::nullopt;
        const int value = text->toInt();
        if (value < low || value > high)
            return std::nullopt;
        return value;
    }

    // Only "0" and "1" are accepted. The result is itself a bool in an optional, so callers must
    // test that it is present before they read it: a false option is not a missing one.
    std::optional<bool> flag(const QueryValues &q, CleRequete key)
    {
        const auto value = number(q, key, 0, 1);
        if (!value)
            return std::nullopt;
        return *value == 1;
    }

    std::optional<ScoreKey> scoreKey(const QueryValues &q)
    {
        const auto pions = number(q, CleRequete::NbPions, kMinPions, kMaxPions);
        const auto couleurs = number(q, CleRequete::NbCouleurs, kMinCouleurs, kMaxCouleurs);
        const auto doublons = flag(q, CleRequete::Doublons);
        const auto trous = flag(q, CleRequete::Trous);
        // Two numbers can each be in range and still not form a category; the row count of 0
        // tells.
        if (!pions || !couleurs || !doublons || !trous || rowsOfCategory(*pions, *couleurs) == 0)
            return std::nullopt;
        return ScoreKey { *pions, *couleurs, *doublons, *trous };
    }

    std::optional<Criterion> criterion(const QueryValues &q)
    {
        const auto n = number(q, CleRequete::TempsNbCoups, 0, 1);
        if (!n)
            return std::nullopt;
        // The same numbers as the values of Criterion, which the operator's listing prints back.
        return *n == 0 ? Criterion::Time : Criterion::Tries;
    }

} // namespace

std::optional<QString> queryValue(const QueryValues &q, CleRequete key)
{
    return q.value(keyName(key));
}

int rowsOfCategory(int nbPions, int nbCouleurs)
{
    for (const Categorie &c : kCategories) {
        if (c.nbPions == nbPions && c.nbCouleurs == nbCouleurs)
            return c.nbRangees;
    }
    // No board has 0 rows, so 0 can stand for "not a category".
    return 0;
}

std::optional<ScoreCheck> parseScoreCheck(const QueryValues &q)
{
    if (!hasExactlyKeys(q, clesPage(PageServeur::VerificationScore)))
        return std::nullopt;
    const auto key = scoreKey(q);
    if (!key)
        return std::nullopt;
    // The limit depends on the category, so the key must be read first: on a board of 10 rows, 10
    // passes and 11 is refused.
    const auto coups = number(q, CleRequete::NbCoups, 1, rowsOfCategory(key->nbPions, key->nbCouleurs));
    // Both ends are included: 0 and 86400 seconds pass.
    const auto temps = number(q, CleRequete::Temps, 0, kMaxSeconds);
    if (!coups || !temps)
        return std::nullopt;
    return ScoreCheck { *key, *coups, *temps };
}

std::optional<ScoreKey> parseCategory(const QueryValues &q)
{
    if (!hasExactlyKeys(q, kClesCategorie))
        return std::nullopt;
    return scoreKey(q);
}

std::optional<BestRequest> parseBestRequest(const QueryValues &q)
{
    if (!hasExactlyKeys(q, clesPage(PageServeur::MeilleurScore)))
        return std::nullopt;
    const auto key = scoreKey(q);
    const auto crit = criterion(q);
    // Tested before the tries are read in parseSubmission() too, where the key gives the limit;
    // here both are simply needed.
    if (!key || !crit)
        return std::nullopt;
    return BestRequest { *key, *crit };
}

std::optional<Submission> parseSubmission(const QueryValues &q)
{
    // The insert and the update take the same keys.
    static_assert(
        std::ranges::equal(clesPage(PageServeur::InsertionScore), clesPage(PageServeur::MiseAJourScore)));
    // Also guarantees that the queryValue() calls below hold a value, so they can be dereferenced
    // without a test.
    if (!hasExactlyKeys(q, clesPage(PageServeur::InsertionScore)))
        return std::nullopt;
    const auto key = scoreKey(q);
    const auto crit = criterion(q);
    if (!key || !crit)
        return std::nullopt;
    const auto coups = number(q, CleRequete::NbCoups, 1, rowsOfCategory(key->nbPions, key->nbCouleurs));
    const auto temps = number(q, CleRequete::Temps, 0, kMaxSeconds);
    const auto pseudo = cleanPseudo(*queryValue(q, CleRequete::Pseudo));
    const auto email = cleanEmail(*queryValue(q, CleRequete::Email));
    if (!coups || !temps || !pseudo || !email)
        return std::nullopt;
    // In the order of the fields of Submission, time before tries, whereas ScoreCheck has tries
    // first. Both are int, so a swap would compile.
    return Submission { *key, *crit, *pseudo, *email, *temps, *coups, *queryValue(q, CleRequete::Partie) };
}

} // namespace cq
