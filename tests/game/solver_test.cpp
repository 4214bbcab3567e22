#include "game/codespace.h"
#include "game/combinaison.h"
#include "game/solver.h"
#include "tests/game/codes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace
{

using cq::Strength;

using cq::test::code;
using cq::test::SourceGraine;

bool repond(const cq::Code &c, const cq::HintQuery &q)
{
    return std::all_of(q.answers.begin(), q.answers.end(),
        [&](const cq::Answer &a) { return cq::CompteNoirsBlancs(c, a.coup, q.nbPions) == a.score; });
}

void joue(cq::HintQuery &q, const cq::Code &secret, const cq::Code &coup)
{
    q.answers.push_back({ coup, cq::CompteNoirsBlancs(secret, coup, q.nbPions) });
}

const cq::CodeOptions kOptions[] = { { true, true }, { true, false }, { false, true }, { false, false } };
const Strength kForces[] = { Strength::Low, Strength::Medium, Strength::Strong };

const char *nom(Strength s)
{
    return s == Strength::Low ? "low" : s == Strength::Medium ? "medium" : "strong";
}

// Random games of every category and options, from random rows of a player,
// the solver's own guesses or both: low and medium only ever play codes that
// give every answer so far, the hint too; strong plays codes the options
// allow, fitting or not; and every one of them wins before the rows run out.
TEST(NextGuess, LowAndMediumAndTheHintFitEveryAnswerAndStrongKeepsToTheOptions)
{
    std::mt19937 hasard(2026);
    SourceGraine source(5);
    for (int indexJeu = 1; indexJeu <= cq::kNbCategories; ++indexJeu) {
        const cq::Categorie cat = *cq::categorieDe(indexJeu);
        for (const cq::CodeOptions o : kOptions) {
            const cq::EspaceCodes espace(cat.nbPions, cat.nbCouleurs, o);
            for (const Strength force : kForces) {
                SCOPED_TRACE(testing::Message() << "category " << indexJeu << " holes " << !o.sansTrous
                                                << " repeats " << !o.sansDoublons << " " << nom(force));
                cq::SuiteGraine tirage(hasard());
                const cq::Code secret = espace.tire(tirage);
                cq::HintQuery q { cat.nbPions, cat.nbCouleurs, o, {} };
                // The player's own rows first, of any colours, holes or not.
                for (int r = int(hasard() % 3); r > 0; --r) {
                    cq::Code coup {};
                    for (int p = 1; p <= cat.nbPions; ++p)
                        coup[p] = int(hasard() % unsigned(cat.nbCouleurs + 1));
                    joue(q, secret, coup);
                }
                bool gagne = false;
                while (!gagne && int(q.answers.size()) < cat.nbRangees) {
                    const std::optional<cq::Code> coup = cq::NextGuess(q, force, source);
                    ASSERT_TRUE(coup.has_value()) << "row " << q.answers.size() + 1;
                    ASSERT_TRUE(espace.permet(*coup));
                    if (force != Strength::Strong) {
                        ASSERT_TRUE(repond(*coup, q)) << "row " << q.answers.size() + 1;
                    }
                    // The hint beside the low solver's games, whose guesses cost nothing.
                    if (force == Strength::Low) {
                        const std::optional<cq::Code> indice = cq::BestFittingCode(q);
                        ASSERT_TRUE(indice.has_value());
                        ASSERT_TRUE(espace.permet(*indice) && repond(*indice, q))
                            << "row " << q.answers.size() + 1;
                    }
                    gagne = *coup == secret;
                    joue(q, secret, *coup);
                }
                EXPECT_TRUE(gagne);
            }
        }
    }
}

// Every code of the first category under each pair of options, against each
// strength, as one tree of games (the same answers, the same guess): all are
// broken within the board's rows, and the strong solver breaks the 1,296
// codes with repeats within five guesses, as it aims to.
struct Bilan {
    int pire = 0;
    int perdues = 0;
    std::int64_t coups = 0;
};

void joueTous(cq::HintQuery &q, const std::vector<cq::Code> &codes, Strength force, int rangees, Bilan &b)
{
    if (int(q.answers.size()) == rangees) {
        b.perdues += int(codes.size());
        return;
    }
    SourceGraine source(unsigned(q.answers.size() * 7919 + codes.size()));
    const cq::Code coup = *cq::NextGuess(q, force, source);
    std::map<int, std::vector<cq::Code>> parts;
    for (const cq::Code &c : codes) {
        const cq::Score s = cq::CompteNoirsBlancs(c, coup, q.nbPions);
        parts[8 * s.noirs + s.blancs].push_back(c);
    }
    for (const auto &[index, part] : parts) {
        const int tour = int(q.answers.size()) + 1;
        if (index / 8 == q.nbPions) {
            b.pire = std::max(b.pire, tour);
            b.coups += tour;
            continue;
        }
        q.answers.push_back({ coup, { index / 8, index % 8 } });
        joueTous(q, part, force, rangees, b);
        q.answers.pop_back();
    }
}

TEST(NextGuess, BreaksEveryCodeOfTheFirstCategoryWithinItsRows)
{
    for (const cq::CodeOptions o : kOptions) {
        const cq::EspaceCodes espace(4, 6, o);
        std::vector<cq::Code> codes;
        cq::SuiteGraine g(1);
        std::set<cq::Code> tous;
        while (std::int64_t(tous.size()) < espace.taille())
            tous.insert(espace.tire(g));
        codes.assign(tous.begin(), tous.end());
        for (const Strength force : kForces) {
            SCOPED_TRACE(testing::Message()
                << "holes " << !o.sansTrous << " repeats " << !o.sansDoublons << " " << nom(force));
            cq::HintQuery q { 4, 6, o, {} };
            Bilan b;
            joueTous(q, codes, force, 10, b);
            EXPECT_EQ(b.perdues, 0);
            if (force == Strength::Strong && o == cq::CodeOptions { true, false }) {
                EXPECT_LE(b.pire, 5);
            }
        }
    }
}

// The guess depends on the answers alone: two secrets that answered every row
// alike get the same guesses, and the medium and strong solvers draw nothing
// from the game's random source, sampled positions of the large categories included.
TEST(NextGuess, MediumStrongAndTheHintGiveTheSameGuessForTheSameAnswers)
{
    struct Cas {
        const char *nom;
        int nbPions, nbCouleurs;
        cq::CodeOptions options;
        cq::Code a, b;
        std::vector<cq::Code> coups;
    };
    const Cas cas[] = {
        { "two colours swapped", 4, 6, { true, false }, code({ 1, 2, 3, 4 }), code({ 2, 1, 3, 4 }),
            { code({ 3, 4, 1, 2 }), code({ 1, 1, 5, 5 }) } },
        { "holes swapped with a colour", 4, 8, { false, false }, code({ 0, 0, 7, 8 }), code({ 7, 0, 0, 8 }),
            { code({ 8, 7, 1, 1 }), code({ 0, 8, 0, 6 }) } },
        { "six pegs, most codes still possible", 6, 10, { false, false }, code({ 0, 1, 2, 3, 4, 5 }),
            code({ 1, 0, 2, 3, 4, 5 }), { code({ 0, 0, 6, 6, 7, 7 }) } },
        { "six pegs, two rows", 6, 10, { true, true }, code({ 1, 2, 3, 4, 5, 6 }), code({ 1, 2, 3, 4, 6, 5 }),
            { code({ 1, 2, 7, 8, 9, 10 }), code({ 3, 4, 5, 6, 1, 2 }) } },
        { "five pegs, three rows", 5, 10, { true, false }, code({ 1, 1, 2, 3, 4 }), code({ 1, 2, 1, 3, 4 }),
            { code({ 1, 5, 5, 3, 4 }), code({ 6, 6, 6, 6, 6 }), code({ 2, 1, 1, 7, 7 }) } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        cq::HintQuery qa { c.nbPions, c.nbCouleurs, c.options, {} }, qb = qa;
        for (const cq::Code &coup : c.coups) {
            joue(qa, c.a, coup);
            joue(qb, c.b, coup);
        }
        ASSERT_EQ(qa.answers, qb.answers) << "the fixture's secrets must answer alike";
        for (const Strength force : { Strength::Medium, Strength::Strong }) {
            SourceGraine sa(1), sb(2);
            const std::optional<cq::Code> ga = cq::NextGuess(qa, force, sa),
                                          gb = cq::NextGuess(qb, force, sb);
            ASSERT_TRUE(ga.has_value());
            EXPECT_EQ(ga, gb) << nom(force);
            EXPECT_EQ(cq::NextGuess(qa, force, sa), ga) << nom(force) << ", asked again";
            EXPECT_EQ(sa.tirages + sb.tirages, 0) << nom(force);
        }
        EXPECT_EQ(cq::BestFittingCode(qa), cq::BestFittingCode(qb));
        SourceGraine s(3);
        EXPECT_EQ(cq::DrawHint(qa, s), cq::BestFittingCode(qa));
        EXPECT_EQ(s.tirages, 0);
    }
}

// Of codes that differ only by colours no row played, which split what is
// still possible alike, the solver plays the lowest; and of two codes left,
// the lower one.
TEST(NextGuess, TiesGoToTheLowestCode)
{
    struct Cas {
        const char *nom;
        int nbPions, nbCouleurs;
        cq::CodeOptions options;
        std::vector<cq::Answer> answers;
    };
    const Cas cas[] = {
        { "sizes of no category, before the first row", 4, 7, { true, false }, {} },
        { "one row", 4, 6, { true, false }, { { code({ 1, 1, 2, 3 }), { 0, 1 } } } },
        { "one row, holes", 5, 8, { false, true }, { { code({ 0, 1, 2, 3, 4 }), { 1, 1 } } } },
        { "two rows", 6, 10, { true, false },
            { { code({ 1, 2, 2, 3, 3, 4 }), { 1, 1 } }, { code({ 5, 6, 7, 1, 1, 1 }), { 0, 2 } } } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const cq::HintQuery q { c.nbPions, c.nbCouleurs, c.options, c.answers };
        std::vector<cq::Code> coups;
        for (const cq::Answer &a : q.answers)
            coups.push_back(a.coup);
        const unsigned joues = cq::ValeursJouees(coups, q.nbPions);
        const cq::EspaceCodes espace(q.nbPions, q.nbCouleurs, q.options);
        for (const Strength force : { Strength::Medium, Strength::Strong }) {
            SourceGraine s(1);
            const cq::Code coup = *cq::NextGuess(q, force, s);
            EXPECT_EQ(espace.representant(coup, joues), coup) << nom(force);
        }
        const cq::Code indice = *cq::BestFittingCode(q);
        EXPECT_EQ(espace.representant(indice, joues), indice) << "hint";
    }
    // 1 2 3 4 answered by 3 blacks leaves the 8 codes that change one peg for
    // a 5 or a 6; 1 2 5 6 answered by 2 blacks and 1 white keeps 1 2 3 5 and 1 2 6 4.
    const cq::HintQuery deux { 4, 6, { true, true },
        { { code({ 1, 2, 3, 4 }), { 3, 0 } }, { code({ 1, 2, 5, 6 }), { 2, 1 } } } };
    ASSERT_EQ(cq::CountConsistentCodes(deux), 2);
    SourceGraine s(1);
    for (const Strength force : { Strength::Medium, Strength::Strong })
        EXPECT_EQ(cq::NextGuess(deux, force, s), code({ 1, 2, 3, 5 })) << nom(force);
}

// Stored games and players at a real board can give anything.
TEST(NextGuess, GivesNothingForAnswersNoCodeGivesOrSizesOfNoCategory)
{
    const cq::CodeOptions o;
    const cq::HintQuery cas[] = {
        { 4, 6, o, { { code({ 1, 2, 3, 4 }), { 4, 0 } }, { code({ 1, 2, 3, 4 }), { 0, 4 } } } },
        { 6, 10, { false, false },
            { { code({ 0, 1, 2, 3, 4, 5 }), { 0, 0 } }, { code({ 0, 6, 7, 8, 9, 10 }), { 0, 0 } } } },
        { 4, 6, o, { { code({ 0, 0, 0, 0 }), { 1, 0 } } } },
        { 0, 6, o, {} },
        { 7, 10, o, {} },
        { 4, 11, o, {} },
    };
    for (const cq::HintQuery &q : cas) {
        for (const Strength force : kForces) {
            SourceGraine s(1);
            EXPECT_EQ(cq::NextGuess(q, force, s), std::nullopt)
                << q.nbPions << "x" << q.nbCouleurs << " " << nom(force);
        }
        EXPECT_EQ(cq::BestFittingCode(q), std::nullopt);
    }
}

// Before the first answer every category and pair of options plays its row of
// the table worked out once; each row's codes are allowed by its options.
TEST(NextGuess, PlaysTheFirstGuessOfTheTableForEveryCategoryAndOptions)
{
    for (int indexJeu = 1; indexJeu <= cq::kNbCategories; ++indexJeu) {
        const cq::Categorie cat = *cq::categorieDe(indexJeu);
        for (const cq::CodeOptions o : kOptions) {
            SCOPED_TRACE(testing::Message()
                << "category " << indexJeu << " holes " << !o.sansTrous << " repeats " << !o.sansDoublons);
            const cq::FirstGuesses *ligne = cq::firstGuessesFor(cat.nbPions, cat.nbCouleurs, o);
            ASSERT_NE(ligne, nullptr);
            const cq::EspaceCodes espace(cat.nbPions, cat.nbCouleurs, o);
            EXPECT_TRUE(espace.permet(ligne->medium) && espace.permet(ligne->strong));
            EXPECT_GE(ligne->aim, 1);
            EXPECT_LE(ligne->aim, cat.nbRangees);
            const cq::HintQuery q { cat.nbPions, cat.nbCouleurs, o, {} };
            SourceGraine s(1);
            EXPECT_EQ(cq::NextGuess(q, Strength::Medium, s), ligne->medium);
            EXPECT_EQ(cq::NextGuess(q, Strength::Strong, s), ligne->strong);
            EXPECT_EQ(cq::BestFittingCode(q), ligne->strong);
        }
    }
    EXPECT_EQ(cq::firstGuessesFor(4, 7, {}), nullptr);
}

} // namespace
