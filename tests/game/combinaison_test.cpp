/*
 * Checks how the secret code is drawn and how even the real random source is. A scripted source
 * feeds GenereCombinaison known draws and logs each request, so the resulting code, the order of
 * the callbacks, the range asked for and the moment of the reseed can be compared exactly. The
 * clock-based source is then tested by properties that hold for any seed: values in range, no
 * refused repeat or hole, and a roughly even spread.
 */
#include "game/combinaison.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

// Hands out scripted values and remembers what was asked of it.
class SourceScriptee : public cq::RandomSource
{
public:
    explicit SourceScriptee(std::vector<int> valeurs)
        : m_valeurs(valeurs.begin(), valeurs.end())
    {
    }
    void reseed() override
    {
        ++reseeds;
        // Notes how many draws came before this reseed, which lets a test check the order of the
        // two calls. The script itself is not restarted.
        tiragesAvantReseed.push_back(tailles.size());
    }
    int random(int n) override
    {
        // Logged before the script is consulted, so redraws and requests past its end count too.
        tailles.push_back(n);
        // An exhausted script gives 0 for ever. Where repeats are refused, a script must be long
        // enough to finish the code, because a 0 whose value is already placed would be refused
        // each time and the drawing would not end.
        if (m_valeurs.empty())
            return 0;
        const int v = m_valeurs.front();
        m_valeurs.pop_front();
        return v;
    }
    int reseeds = 0;
    std::vector<std::size_t> tiragesAvantReseed;
    std::vector<int> tailles;

private:
    std::deque<int> m_valeurs;
};

cq::GameModel modele(int indexJeu, bool sansTrous, bool sansDoublons)
{
    cq::GameModel m;
    m.PrendCategorie(indexJeu);
    m.sansTrous = sansTrous;
    m.sansDoublons = sansDoublons;
    return m;
}

TEST(GenereCombinaison, DrawsEachPositionInOrderAndRedrawsRepeatsWhenRefused)
{
    struct Cas {
        const char *nom;
        int indexJeu;
        bool sansTrous, sansDoublons;
        // Raw draws, before any conversion. Without holes the value is the draw plus one: 2, 2, 2,
        // 4, 1, 5 places 3, refuses it twice, then places 5, 2 and 6. With holes the draw is the
        // value itself and 0 is the hole.
        std::vector<int> script;
        // Index 0 is unused, and positions past the category's peg count must be 0.
        cq::Code attendu;
    };
    const Cas cas[] = {
        { "colours are the drawn value plus one", 1, true, true, { 0, 1, 2, 3 }, { 0, 1, 2, 3, 4, 0, 0 } },
        { "a repeat is drawn again until new", 1, true, true, { 2, 2, 2, 4, 1, 5 }, { 0, 3, 5, 2, 6, 0, 0 } },
        { "repeats allowed keep a single colour", 1, true, false, { 2, 2, 2, 2 }, { 0, 3, 3, 3, 3, 0, 0 } },
        { "the hole counts as a value when repeats are refused", 1, false, true, { 0, 0, 4, 0, 6, 3 },
            { 0, 0, 4, 6, 3, 0, 0 } },
        { "holes and repeats allowed give a code of holes", 1, false, false, { 0, 0, 0, 0 },
            { 0, 0, 0, 0, 0, 0, 0 } },
        { "six pegs fill all six positions", 6, true, true, { 9, 0, 9, 8, 1, 2, 3 },
            { 0, 10, 1, 9, 2, 3, 4 } },
        { "five pegs leave position six empty", 4, false, false, { 10, 10, 0, 5, 10 },
            { 0, 10, 10, 0, 5, 10, 0 } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        cq::GameModel m = modele(c.indexJeu, c.sansTrous, c.sansDoublons);
        SourceScriptee source(c.script);
        std::vector<std::pair<int, int>> poses;
        // The callback records each peg as it is reported, so both order and count can be checked.
        cq::GenereCombinaison(m, source, [&](int position, int code) { poses.emplace_back(position, code); });

        EXPECT_EQ(m.combinaison, c.attendu);
        // Every peg goes to its code cell once, in position order, with the value kept.
        ASSERT_EQ(poses.size(), static_cast<std::size_t>(m.nbPions));
        for (int p = 1; p <= m.nbPions; ++p)
            EXPECT_EQ(poses[p - 1], std::make_pair(p, c.attendu[p]));
        // Holes widen the range by one value, 0.
        const int taille = c.sansTrous ? m.nbCouleurs : m.nbCouleurs + 1;
        EXPECT_TRUE(
            std::all_of(source.tailles.begin(), source.tailles.end(), [&](int n) { return n == taille; }));
    }
}

TEST(GenereCombinaison, ReseedsOnceBeforeDrawingAndClearsTheLongerCode)
{
    cq::GameModel m = modele(1, true, true);
    // Stands for a longer code from an earlier game; with four pegs, positions 5 and 6 would keep
    // their 9 if only the drawn positions were written.
    m.combinaison = { 0, 9, 9, 9, 9, 9, 9 };
    SourceScriptee source({ 0, 1, 2, 3 });
    // The callback is optional: without one the code is still drawn into the model.
    cq::GenereCombinaison(m, source, nullptr);
    EXPECT_EQ(source.reseeds, 1);
    // The braces make a list of one element, 0: a single reseed with no draw before it.
    EXPECT_EQ(source.tiragesAvantReseed, std::vector<std::size_t> { 0 });
    EXPECT_EQ(m.combinaison[5], 0);
    EXPECT_EQ(m.combinaison[6], 0);
}

// The real source over many draws, in every category and under every pair of options.
TEST(GenereCombinaison, ManyDrawsKeepValuesInRangeWithoutRepeatsAndHolesOnlyWhenAllowed)
{
    cq::ClockRandomSource source;
    for (int indexJeu = 1; indexJeu <= 6; ++indexJeu) {
        for (bool sansTrous : { true, false }) {
            for (bool sansDoublons : { true, false }) {
                SCOPED_TRACE(testing::Message() << "category " << indexJeu << " sansTrous " << sansTrous
                                                << " sansDoublons " << sansDoublons);
                cq::GameModel m = modele(indexJeu, sansTrous, sansDoublons);
                int codesAvecTrou = 0;
                for (int tirage = 0; tirage < 1500; ++tirage) {
                    cq::GenereCombinaison(m, source, nullptr);
                    const auto debut = m.combinaison.begin() + 1;
                    const auto fin = debut + m.nbPions;
                    const int plusPetit = sansTrous ? 1 : 0;
                    ASSERT_TRUE(
                        std::all_of(debut, fin, [&](int v) { return v >= plusPetit && v <= m.nbCouleurs; }));
                    // Positions past the peg count stay empty in every category.
                    ASSERT_TRUE(std::all_of(fin, m.combinaison.end(), [](int v) { return v == 0; }));
                    const auto trous = std::count(debut, fin, 0);
                    codesAvecTrou += trous > 0;
                    if (sansDoublons) {
                        // Sorting a copy brings equal values side by side, where adjacent_find
                        // sees them; the code itself keeps its order.
                        std::vector<int> tries(debut, fin);
                        std::sort(tries.begin(), tries.end());
                        ASSERT_EQ(std::adjacent_find(tries.begin(), tries.end()), tries.end());
                        ASSERT_LE(trous, 1);
                    }
                }
                // Holes must also turn up when allowed, or a source that never drew 0 would pass.
                // Even with 11 values the first position alone is a hole about once in 11 codes,
                // so none in 1500 is practically impossible.
                if (sansTrous)
                    EXPECT_EQ(codesAvecTrou, 0);
                else
                    EXPECT_GT(codesAvecTrou, 0);
            }
        }
    }
}

TEST(ClockRandomSource, GivesEveryValueOfTheRangeAboutEquallyOften)
{
    cq::ClockRandomSource source;
    for (int n : { 1, 7, 11 }) {
        SCOPED_TRACE(n);
        std::vector<int> vus(n, 0);
        // Scaling by n keeps the expected count per value at 11000, so one tolerance serves all
        // three ranges.
        const int tirages = 11000 * n;
        for (int i = 0; i < tirages; ++i) {
            const int v = source.random(n);
            // These two checks also guard the index into vus just below.
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++vus[v];
        }
        // 11000 expected per value; 10% off is more than ten standard deviations.
        for (int compte : vus)
            EXPECT_NEAR(compte, 11000, 1100);
    }
}

// A size of zero or less has no value to draw, and the source answers 0 instead of failing.
TEST(ClockRandomSource, AnEmptyRangeGivesZero)
{
    cq::ClockRandomSource source;
    for (int n : { 0, -3 })
        EXPECT_EQ(source.random(n), 0) << n;
}

TEST(ClockRandomSource, TwoSourcesReseededAtDifferentMomentsDrawDifferentSequences)
{
    cq::ClockRandomSource a;
    cq::ClockRandomSource b;
    // The two reseeds follow each other directly, so the seeds must differ even across a very
    // short interval.
    a.reseed();
    b.reseed();
    std::vector<int> sa, sb;
    // Single draws out of 1000 can agree by chance, so whole sequences of 32 are compared.
    for (int i = 0; i < 32; ++i) {
        sa.push_back(a.random(1000));
        sb.push_back(b.random(1000));
    }
    EXPECT_NE(sa, sb);
}

} // namespace
