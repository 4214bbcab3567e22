#include "game/combinaison.h"
#include "game/hint.h"
#include "tests/game/codes.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace
{

using cq::test::code;
using cq::test::SourceGraine;

// Gives one chosen index and remembers the ranges asked for.
class SourceFixe : public cq::RandomSource
{
public:
    explicit SourceFixe(int valeur)
        : m_valeur(valeur)
    {
    }
    void reseed() override { ++reseeds; }
    int random(int n) override
    {
        tailles.push_back(n);
        return m_valeur;
    }
    std::vector<int> tailles;
    int reseeds = 0;

private:
    int m_valeur;
};

// Every code under the options, in code order, through an odometer.
std::vector<cq::Code> tousLesCodes(int n, int nbCouleurs, cq::CodeOptions o)
{
    std::vector<cq::Code> out;
    const int premier = o.sansTrous ? 1 : 0;
    cq::Code c {};
    std::fill(c.begin() + 1, c.begin() + 1 + n, premier);
    for (;;) {
        unsigned vus = 0;
        for (int p = 1; p <= n; ++p)
            vus |= 1u << c[p];
        if (!o.sansDoublons || std::popcount(vus) == n)
            out.push_back(c);
        int p = n;
        while (p >= 1 && c[p] == nbCouleurs)
            c[p--] = premier;
        if (p < 1)
            return out;
        ++c[p];
    }
}

bool repond(const cq::Code &c, const std::vector<cq::Answer> &reponses, int n)
{
    return std::all_of(reponses.begin(), reponses.end(),
        [&](const cq::Answer &a) { return cq::CompteNoirsBlancs(c, a.coup, n) == a.score; });
}

std::vector<cq::Code> compatiblesParForceBrute(const cq::HintQuery &q)
{
    std::vector<cq::Code> out;
    for (const cq::Code &c : tousLesCodes(q.nbPions, q.nbCouleurs, q.options)) {
        if (repond(c, q.answers, q.nbPions))
            out.push_back(c);
    }
    return out;
}

cq::GameModel partie(int indexJeu, cq::CodeOptions o, const cq::Code &secret)
{
    cq::GameModel m;
    m.PrendCategorie(indexJeu);
    m.sansTrous = o.sansTrous;
    m.sansDoublons = o.sansDoublons;
    m.combinaison = secret;
    m.tour = 1;
    m.partieEnCours = true;
    return m;
}

// Validates a try the way the game does: into the board record with its key pegs.
cq::Score joue(cq::GameModel &m, const cq::Code &coup)
{
    m.coup = coup;
    const cq::Score s = cq::EvalueRangee(m);
    cq::EnregistreCles(m.partie[m.tour], m.nbPions, s);
    m.coup.fill(0);
    ++m.tour;
    return s;
}

cq::HintQuery question(const cq::GameModel &m, cq::CodeOptions o)
{
    return { m.nbPions, m.nbCouleurs, o, cq::ValidatedAnswers(m) };
}

bool respecteOptions(const cq::Code &c, int n, int nbCouleurs, cq::CodeOptions o)
{
    const auto debut = c.begin() + 1, fin = debut + n;
    const int premier = o.sansTrous ? 1 : 0;
    if (!std::all_of(debut, fin, [&](int v) { return v >= premier && v <= nbCouleurs; }))
        return false;
    if (!std::all_of(fin, c.end(), [](int v) { return v == 0; }))
        return false;
    return !o.sansDoublons || int(std::set<int>(debut, fin).size()) == n;
}

const cq::CodeOptions kOptions[] = { { true, true }, { true, false }, { false, true }, { false, false } };

// Random games in every category under every pair of options: the player's
// first tries are random rows, then every try is the hint itself, as a player
// who leans on it would play. Every hint must answer every row as the secret
// did, and the low solver's draw too.
TEST(DrawHint, AnswersEveryEarlierRowAsTheSecretDidInRandomGamesOfEveryCategoryAndOptions)
{
    SourceGraine hasard(2024);
    for (int indexJeu = 1; indexJeu <= 6; ++indexJeu) {
        for (const cq::CodeOptions o : kOptions) {
            for (int essai = 0; essai < 3; ++essai) {
                SCOPED_TRACE(testing::Message() << "category " << indexJeu << " sansTrous " << o.sansTrous
                                                << " sansDoublons " << o.sansDoublons << " game " << essai);
                cq::GameModel m = partie(indexJeu, o, {});
                cq::GenereCombinaison(m, hasard, nullptr);
                for (int r = 0; r < essai; ++r) {
                    cq::Code coup {};
                    for (int p = 1; p <= m.nbPions; ++p)
                        coup[p] = hasard.random(m.nbCouleurs + 1);
                    joue(m, coup);
                }
                while (m.tour <= m.nbRangees) {
                    const cq::HintQuery q = question(m, o);
                    const std::optional<cq::Code> indice = cq::DrawHint(q, hasard);
                    ASSERT_TRUE(indice.has_value()) << "row " << m.tour;
                    ASSERT_TRUE(repond(*indice, q.answers, m.nbPions)) << "row " << m.tour;
                    ASSERT_TRUE(respecteOptions(*indice, m.nbPions, m.nbCouleurs, o));
                    const std::optional<cq::Code> tire = cq::DrawConsistentCode(q, hasard);
                    ASSERT_TRUE(tire && repond(*tire, q.answers, m.nbPions)) << "row " << m.tour;
                    if (joue(m, *indice).noirs == m.nbPions)
                        break;
                }
            }
        }
    }
}

// The low solver's code is drawn from the answers alone: two secrets that
// answered every row alike give the same code for the same draw, and the draws,
// index by index, give every consistent code once, so each is as likely as the
// others. The same codes are listed, in code order, for the other solvers.
TEST(DrawConsistentCode, TwoSecretsWithTheSameAnswersGiveTheSameCodesOneForEachConsistentCode)
{
    struct Cas {
        const char *nom;
        int indexJeu;
        cq::CodeOptions options;
        cq::Code a, b;
        std::vector<cq::Code> coups;
    };
    const Cas cas[] = {
        { "two colours swapped", 1, { true, true }, code({ 1, 2, 3, 4 }), code({ 2, 1, 3, 4 }),
            { code({ 3, 4, 1, 2 }), code({ 1, 1, 5, 5 }) } },
        { "holes swapped with a colour", 2, { false, false }, code({ 0, 0, 7, 8 }), code({ 7, 0, 0, 8 }),
            { code({ 8, 7, 1, 1 }), code({ 0, 8, 0, 6 }) } },
        { "five pegs", 3, { true, false }, code({ 1, 1, 2, 3, 4 }), code({ 1, 2, 1, 3, 4 }),
            { code({ 1, 5, 5, 3, 4 }), code({ 6, 6, 6, 6, 6 }), code({ 2, 1, 1, 7, 7 }) } },
        { "six pegs with a hole", 6, { false, true }, code({ 0, 1, 2, 3, 4, 5 }), code({ 0, 1, 2, 3, 5, 4 }),
            { code({ 0, 1, 2, 3, 6, 6 }), code({ 7, 8, 9, 10, 4, 4 }), code({ 1, 0, 2, 4, 8, 8 }) } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        cq::GameModel ma = partie(c.indexJeu, c.options, c.a), mb = partie(c.indexJeu, c.options, c.b);
        for (const cq::Code &coup : c.coups)
            ASSERT_EQ(joue(ma, coup), joue(mb, coup)) << "the fixture's secrets must answer alike";
        const cq::HintQuery qa = question(ma, c.options), qb = question(mb, c.options);
        const std::vector<cq::Code> attendus = compatiblesParForceBrute(qa);
        ASSERT_EQ(cq::CountConsistentCodes(qa), std::int64_t(attendus.size()));
        std::vector<cq::Code> listes;
        cq::ForEachConsistentCode(qa, [&](const cq::Code &code) {
            listes.push_back(code);
            return true;
        });
        EXPECT_EQ(listes, attendus);
        std::set<cq::Code> vus;
        for (int r = 0; r < int(attendus.size()); ++r) {
            SourceFixe sa(r), sb(r);
            const std::optional<cq::Code> ha = cq::DrawConsistentCode(qa, sa),
                                          hb = cq::DrawConsistentCode(qb, sb);
            ASSERT_TRUE(ha.has_value());
            ASSERT_EQ(ha, hb) << "draw " << r;
            // One draw over all the consistent codes, and the game's clock left alone.
            EXPECT_EQ(sa.tailles, std::vector<int> { int(attendus.size()) });
            EXPECT_EQ(sa.reseeds, 0);
            vus.insert(*ha);
        }
        EXPECT_EQ(vus, std::set<cq::Code>(attendus.begin(), attendus.end()));
        EXPECT_TRUE(vus.count(c.a) && vus.count(c.b));
    }
}

// Every row above the current one is an answer, the current row's pegs are not.
TEST(ValidatedAnswers, ReadsTheRowsBelowTheCurrentOneWithTheirKeyPegs)
{
    cq::GameModel m = partie(3, { true, true }, code({ 1, 2, 3, 4, 5 }));
    joue(m, code({ 1, 2, 6, 7, 8 }));
    joue(m, code({ 5, 4, 3, 2, 1 }));
    m.coup = code({ 1, 2, 3, 4, 5 });
    const std::vector<cq::Answer> a = cq::ValidatedAnswers(m);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].coup, code({ 1, 2, 6, 7, 8 }));
    EXPECT_EQ(a[0].score, (cq::Score { 2, 0 }));
    EXPECT_EQ(a[1].coup, code({ 5, 4, 3, 2, 1 }));
    EXPECT_EQ(a[1].score, (cq::Score { 1, 4 }));
    EXPECT_TRUE(cq::ValidatedAnswers(partie(3, { true, true }, {})).empty());
}

// The search walks codes in order and prunes what cannot fit: the one code left
// at the very end of that order must still be found, by the draw and by the hint.
TEST(DrawConsistentCode, FindsTheOnlyConsistentCodeWhenItIsTheLastInCodeOrder)
{
    struct Cas {
        const char *nom;
        int nbPions, nbCouleurs;
        cq::CodeOptions options;
        cq::Code dernier;
        std::vector<cq::Code> coups;
    };
    std::vector<cq::Code> sansUnASix;
    for (int v = 0; v <= 9; ++v)
        sansUnASix.push_back(code({ v, v, v, v, v, v }));
    const Cas cas[] = {
        { "six tens, every other value refused", 6, 10, { false, false }, code({ 10, 10, 10, 10, 10, 10 }),
            sansUnASix },
        { "the highest values, falling", 6, 10, { false, true }, code({ 10, 9, 8, 7, 6, 5 }),
            { code({ 0, 1, 2, 3, 4, 4 }), code({ 9, 10, 7, 8, 5, 6 }), code({ 10, 10, 8, 8, 6, 6 }),
                code({ 10, 9, 9, 7, 7, 7 }), code({ 1, 1, 1, 7, 1, 1 }) } },
        { "four pegs", 4, 6, { true, true }, code({ 6, 5, 4, 3 }),
            { code({ 1, 1, 2, 2 }), code({ 6, 6, 4, 4 }), code({ 5, 6, 3, 4 }), code({ 1, 5, 1, 1 }) } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        cq::HintQuery q { c.nbPions, c.nbCouleurs, c.options, {} };
        for (const cq::Code &coup : c.coups)
            q.answers.push_back({ coup, cq::CompteNoirsBlancs(c.dernier, coup, c.nbPions) });
        ASSERT_EQ(tousLesCodes(c.nbPions, c.nbCouleurs, c.options).back(), c.dernier);
        ASSERT_EQ(compatiblesParForceBrute(q), std::vector<cq::Code> { c.dernier });
        SourceFixe source(0);
        EXPECT_EQ(cq::DrawConsistentCode(q, source), c.dernier);
        EXPECT_EQ(source.tailles, std::vector<int> { 1 });
        EXPECT_EQ(cq::DrawHint(q, source), c.dernier);
    }
}

// Stored games can hold anything: answers no code gives, or sizes of no category.
TEST(DrawConsistentCode, GivesNothingForAnswersNoCodeGivesOrSizesOfNoCategory)
{
    struct Cas {
        const char *nom;
        cq::HintQuery q;
    };
    const cq::CodeOptions o;
    const Cas cas[] = {
        { "two answers that contradict",
            { 4, 6, o, { { code({ 1, 2, 3, 4 }), { 4, 0 } }, { code({ 1, 2, 3, 4 }), { 0, 4 } } } } },
        { "more pegs than the row holds", { 4, 6, o, { { code({ 1, 2, 3, 4 }), { 3, 2 } } } } },
        { "a hole found where holes are refused", { 4, 6, o, { { code({ 0, 0, 0, 0 }), { 1, 0 } } } } },
        { "a repeat found where repeats are refused", { 4, 6, o, { { code({ 1, 1, 1, 1 }), { 2, 0 } } } } },
        { "negative counts", { 4, 6, o, { { code({ 1, 2, 3, 4 }), { -1, 0 } } } } },
        { "a try holding what no cell holds", { 4, 6, o, { { code({ 1, 2, -1, 4 }), { 0, 1 } } } } },
        { "no pegs", { 0, 6, o, {} } },
        { "more pegs than a row has", { 7, 10, o, {} } },
        { "more colours than pegs exist", { 4, 11, o, {} } },
        { "more positions than values without repeats", { 6, 4, { true, true }, {} } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        SourceFixe source(0);
        EXPECT_EQ(cq::DrawConsistentCode(c.q, source), std::nullopt);
        EXPECT_EQ(cq::DrawHint(c.q, source), std::nullopt);
        EXPECT_EQ(cq::CountConsistentCodes(c.q), 0);
        EXPECT_TRUE(source.tailles.empty());
    }
}

// Before the first row every code is a hint: the count is the size of the code space.
TEST(CountConsistentCodes, IsTheWholeCodeSpaceBeforeTheFirstRow)
{
    struct Cas {
        int nbPions, nbCouleurs;
        cq::CodeOptions options;
        std::int64_t attendu;
    };
    const Cas cas[] = {
        { 4, 6, { true, true }, 360 },
        { 4, 6, { true, false }, 1296 },
        { 4, 6, { false, true }, 840 },
        { 5, 10, { false, true }, 55440 },
        { 6, 10, { false, false }, 1771561 },
        { 6, 8, { true, true }, 20160 },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(cq::CountConsistentCodes({ c.nbPions, c.nbCouleurs, c.options, {} }), c.attendu)
            << c.nbPions << "x" << c.nbCouleurs;
}

} // namespace
