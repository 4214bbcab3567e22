#include "game/codespace.h"
#include "tests/game/codes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace
{

using cq::test::code;

// Every array of values 0..nbValeurs-1 over n positions, allowed or not.
std::vector<cq::Code> toutesLesSuites(int n, int nbValeurs)
{
    std::vector<cq::Code> out;
    cq::Code c {};
    for (;;) {
        out.push_back(c);
        int p = n;
        while (p >= 1 && c[p] == nbValeurs - 1)
            c[p--] = 0;
        if (p < 1)
            return out;
        ++c[p];
    }
}

const cq::CodeOptions kOptions[] = { { true, true }, { true, false }, { false, true }, { false, false } };

// The packed count is what the solver splits the codes by: it must be the
// game's own scoring, blacks and whites, for every length and value, the
// hole and the key peg codes a junk row may hold included.
TEST(IndexReponse, GivesTheGamesOwnScoreForEveryLengthAndValue)
{
    std::mt19937 g(42);
    for (int n = 1; n <= cq::kMaxPions; ++n) {
        for (int essai = 0; essai < 20000; ++essai) {
            cq::Code a {}, b {};
            for (int p = 1; p <= n; ++p) {
                a[p] = int(g() % 11);
                // A try may hold anything up to the white key peg's code.
                b[p] = int(g() % (essai % 10 == 0 ? 13 : 11));
            }
            const cq::Score attendu = cq::CompteNoirsBlancs(a, b, n);
            const int index = cq::IndexReponse(cq::Compacte(a, n), cq::Compacte(b, n), n);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, cq::kNbIndexReponses);
            ASSERT_EQ(cq::ScoreDeIndex(index, n), attendu) << n << " pegs, draw " << essai;
            ASSERT_EQ(index == cq::kIndexGagne, attendu.noirs == n);
        }
    }
    // Every pair of 4-peg codes of 7 values, as the scoring's own test does.
    const std::vector<cq::Code> tous = toutesLesSuites(4, 7);
    for (const cq::Code &a : tous) {
        const cq::PackedCode pa = cq::Compacte(a, 4);
        for (const cq::Code &b : tous) {
            if (cq::ScoreDeIndex(cq::IndexReponse(pa, cq::Compacte(b, 4), 4), 4)
                != cq::CompteNoirsBlancs(a, b, 4))
                FAIL() << "4 pegs";
        }
    }
}

// The space's size, its test of a code and its draws all follow the options.
TEST(EspaceCodes, HoldsExactlyTheCodesTheOptionsAllow)
{
    for (const cq::CodeOptions o : kOptions) {
        SCOPED_TRACE(testing::Message() << "holes " << !o.sansTrous << " repeats " << !o.sansDoublons);
        const cq::EspaceCodes espace(4, 6, o);
        std::set<cq::Code> permis;
        for (const cq::Code &c : toutesLesSuites(4, 8)) {
            const bool attendu = (!o.sansTrous || std::count(c.begin() + 1, c.begin() + 5, 0) == 0)
                && std::all_of(c.begin() + 1, c.begin() + 5, [](int v) { return v <= 6; })
                && (!o.sansDoublons || std::set<int>(c.begin() + 1, c.begin() + 5).size() == 4);
            EXPECT_EQ(espace.permet(c), attendu) << c[1] << c[2] << c[3] << c[4];
            if (attendu)
                permis.insert(c);
        }
        EXPECT_EQ(espace.taille(), std::int64_t(permis.size()));
        EXPECT_FALSE(espace.permet(code({ 1, 2, 3, 4, 5 }))) << "a value beyond the code's length";
        // Draws land in the space and, over many, reach every code of it.
        cq::SuiteGraine g(3);
        std::set<cq::Code> tires;
        for (int i = 0; i < 40000; ++i) {
            const cq::Code c = espace.tire(g);
            ASSERT_TRUE(espace.permet(c));
            tires.insert(c);
        }
        EXPECT_EQ(tires, permis);
    }
    EXPECT_EQ(cq::EspaceCodes(6, 10, { false, false }).taille(), 1771561);
    EXPECT_EQ(cq::EspaceCodes(6, 10, { false, true }).taille(), 332640);
    EXPECT_EQ(cq::EspaceCodes(5, 8, { true, true }).taille(), 6720);
}

// The solver's samples must be the same on every machine: its generator is
// its own, and its first numbers are those of the published algorithm.
TEST(SuiteGraine, GivesTheSameNumbersForTheSameSeedEverywhere)
{
    cq::SuiteGraine a(0), b(0), c(1);
    EXPECT_EQ(a.suivant(), 0xe220a8397b1dcdafull);
    EXPECT_EQ(a.suivant(), 0x6e789e6aa1b965f4ull);
    b.suivant();
    b.suivant();
    EXPECT_EQ(a.suivant(), b.suivant());
    EXPECT_NE(cq::SuiteGraine(0).suivant(), c.suivant());
    for (const std::uint64_t n : { 1ull, 2ull, 7ull, 1771561ull, (1ull << 63) + 5 }) {
        for (int i = 0; i < 1000; ++i)
            ASSERT_LT(a.sous(n), n);
    }
}

// Codes that differ only by values no row played split every set of codes
// still possible alike; the solver keeps the first of each such family.
// Checked against every code of small spaces: two codes are of one family
// when they agree on played values and repeat their unplayed ones alike.
TEST(EspaceCodes, KeepsTheFirstCodeOfEachFamilyOfUnplayedValues)
{
    struct Cas {
        const char *nom;
        int nbCouleurs;
        cq::CodeOptions options;
        unsigned joues;
    };
    const Cas cas[] = {
        { "nothing played", 6, { true, false }, 0 },
        { "nothing played, holes", 6, { false, false }, 0 },
        { "colours 1 2 3 played", 6, { true, false }, 0b1110 },
        { "colours 2 and 5 played, no repeats", 6, { true, true }, 0b100100 },
        { "the hole and colour 6 played", 6, { false, false }, 0b1000001 },
        { "all but one played", 5, { false, true }, 0b011111 },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const cq::EspaceCodes espace(4, c.nbCouleurs, c.options);
        std::vector<cq::Code> codes;
        for (const cq::Code &s : toutesLesSuites(4, c.nbCouleurs + 1)) {
            if (espace.permet(s))
                codes.push_back(s);
        }
        auto famille = [&](const cq::Code &a, const cq::Code &b) {
            for (int i = 1; i <= 4; ++i) {
                const bool joueA = c.joues & (1u << a[i]), joueB = c.joues & (1u << b[i]);
                if (joueA != joueB || (joueA && a[i] != b[i]))
                    return false;
                for (int j = 1; j <= 4; ++j) {
                    if ((a[i] == a[j]) != (b[i] == b[j]))
                        return false;
                }
            }
            return true;
        };
        std::set<cq::Code> premiers;
        for (const cq::Code &a : codes) {
            // codes is in code order: the first of its family found is the first.
            const cq::Code premier
                = *std::find_if(codes.begin(), codes.end(), [&](const cq::Code &b) { return famille(a, b); });
            EXPECT_EQ(espace.representant(a, c.joues), premier) << a[1] << a[2] << a[3] << a[4];
            premiers.insert(premier);
        }
        const std::vector<cq::Code> tous = espace.representants(c.joues, 100000);
        EXPECT_EQ(tous, std::vector<cq::Code>(premiers.begin(), premiers.end()));
        EXPECT_TRUE(espace.representants(c.joues, tous.size() - 1).empty()) << "one more than the limit";
        EXPECT_EQ(espace.representants(c.joues, tous.size()), tous);
    }
}

} // namespace
