#include "scorerequest.h"

#include "game/gamemodel.h"

#include <algorithm>
#include <initializer_list>

namespace cq
{

namespace
{

    bool hasExactlyKeys(const QueryValues &q, std::initializer_list<QStringView> keys)
    {
        if (q.size() != static_cast<qsizetype>(keys.size()))
            return false;
        for (const QStringView key : keys) {
            if (!q.contains(key))
                return false;
        }
        return true;
    }

    // Plain decimal without sign, padding or separators, within [low, high].
    std::optional<int> number(const QueryValues &q, QStringView key, int low, int high)
    {
        const auto text = q.value(key);
        const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        if (!text || text->isEmpty() || text->size() > 9 || (text->size() > 1 && text->front() == u'0')
            || !std::all_of(text->begin(), text->end(), digit))
            return std::nullopt;
        const int value = text->toInt();
        if (value < low || value > high)
            return std::nullopt;
        return value;
    }

    std::optional<bool> flag(const QueryValues &q, QStringView key)
    {
        const auto value = number(q, key, 0, 1);
        if (!value)
            return std::nullopt;
        return *value == 1;
    }

    std::optional<ScoreKey> scoreKey(const QueryValues &q)
    {
        const auto pions = number(q, u"nbpions", 4, 6);
        const auto couleurs = number(q, u"nbcouleurs", 6, 10);
        const auto doublons = flag(q, u"doublons");
        const auto trous = flag(q, u"trous");
        if (!pions || !couleurs || !doublons || !trous || rowsOfCategory(*pions, *couleurs) == 0)
            return std::nullopt;
        return ScoreKey { *pions, *couleurs, *doublons, *trous };
    }

    std::optional<Criterion> criterion(const QueryValues &q)
    {
        const auto value = number(q, u"temps_nbcoups", 0, 1);
        if (!value)
            return std::nullopt;
        return *value == 0 ? Criterion::Time : Criterion::Tries;
    }

} // namespace

int rowsOfCategory(int nbPions, int nbCouleurs)
{
    for (int indexJeu = 1; indexJeu <= 6; ++indexJeu) {
        const auto c = categorieDe(indexJeu);
        if (c && c->nbPions == nbPions && c->nbCouleurs == nbCouleurs)
            return c->nbRangees;
    }
    return 0;
}

std::optional<ScoreCheck> parseScoreCheck(const QueryValues &q)
{
    if (!hasExactlyKeys(q, { u"nbpions", u"nbcouleurs", u"doublons", u"trous", u"nbcoups", u"temps" }))
        return std::nullopt;
    const auto key = scoreKey(q);
    if (!key)
        return std::nullopt;
    const auto coups = number(q, u"nbcoups", 1, rowsOfCategory(key->nbPions, key->nbCouleurs));
    const auto temps = number(q, u"temps", 0, kMaxSeconds);
    if (!coups || !temps)
        return std::nullopt;
    return ScoreCheck { *key, *coups, *temps };
}

std::optional<ScoreKey> parseCategory(const QueryValues &q)
{
    if (!hasExactlyKeys(q, { u"nbpions", u"nbcouleurs", u"doublons", u"trous" }))
        return std::nullopt;
    return scoreKey(q);
}

std::optional<BestRequest> parseBestRequest(const QueryValues &q)
{
    if (!hasExactlyKeys(q, { u"nbpions", u"nbcouleurs", u"doublons", u"trous", u"temps_nbcoups" }))
        return std::nullopt;
    const auto key = scoreKey(q);
    const auto crit = criterion(q);
    if (!key || !crit)
        return std::nullopt;
    return BestRequest { *key, *crit };
}

std::optional<Submission> parseSubmission(const QueryValues &q)
{
    if (!hasExactlyKeys(q,
            { u"pseudo", u"email", u"temps", u"nbcoups", u"nbpions", u"nbcouleurs", u"doublons",
                u"temps_nbcoups", u"trous", u"partie" }))
        return std::nullopt;
    const auto key = scoreKey(q);
    const auto crit = criterion(q);
    if (!key || !crit)
        return std::nullopt;
    const auto coups = number(q, u"nbcoups", 1, rowsOfCategory(key->nbPions, key->nbCouleurs));
    const auto temps = number(q, u"temps", 0, kMaxSeconds);
    const auto pseudo = cleanPseudo(*q.value(u"pseudo"));
    const auto email = cleanEmail(*q.value(u"email"));
    if (!coups || !temps || !pseudo || !email)
        return std::nullopt;
    return Submission { *key, *crit, *pseudo, *email, *temps, *coups, *q.value(u"partie") };
}

} // namespace cq
