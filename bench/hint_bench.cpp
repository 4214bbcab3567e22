// The hint must come at once whatever the board holds. Each position of the
// table is one benchmark; the slowest is the one that counts (thread CPU time):
//   build/bench/hint_bench

#include "game/hint.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{

cq::Code code(std::initializer_list<int> valeurs)
{
    cq::Code c {};
    std::copy(valeurs.begin(), valeurs.end(), c.begin() + 1);
    return c;
}

struct Position {
    std::string nom;
    int nbPions, nbCouleurs;
    cq::CodeOptions options;
    std::vector<cq::Answer> answers;
};

// Rows v v v v v v answered 0/0 for every value but the last: only 10 10 10 10 10 10,
// the last code of all, is left.
std::vector<cq::Answer> toutSaufLeDernier()
{
    std::vector<cq::Answer> out;
    for (int v = 0; v <= 9; ++v)
        out.push_back({ code({ v, v, v, v, v, v }), { 0, 0 } });
    return out;
}

// Holes and repeats allowed, so every code space is whole. Early positions are
// the costly ones: rows that speak of most values but pin few of them down.
const std::vector<Position> &positions()
{
    const cq::CodeOptions tout { false, false };
    static const std::vector<Position> table {
        { "6x10 before the first row", 6, 10, tout, {} },
        { "6x10 two rows of whites", 6, 10, tout,
            { { code({ 0, 1, 2, 3, 4, 5 }), { 0, 3 } }, { code({ 5, 6, 7, 8, 9, 10 }), { 0, 3 } } } },
        { "6x10 two rows of one black two whites", 6, 10, tout,
            { { code({ 0, 1, 2, 3, 4, 5 }), { 1, 2 } }, { code({ 6, 7, 8, 9, 10, 0 }), { 1, 2 } } } },
        { "6x10 three overlapping rows", 6, 10, tout,
            { { code({ 0, 1, 2, 3, 4, 5 }), { 0, 2 } }, { code({ 1, 2, 3, 4, 5, 6 }), { 1, 2 } },
                { code({ 2, 3, 4, 5, 6, 7 }), { 1, 1 } } } },
        { "6x10 only the last code is left", 6, 10, tout, toutSaufLeDernier() },
        { "6x10 no repeats, two rows", 6, 10, { false, true },
            { { code({ 2, 10, 3, 9, 5, 6 }), { 1, 2 } }, { code({ 4, 0, 1, 4, 8, 3 }), { 1, 2 } } } },
        { "6x8 two rows", 6, 8, tout,
            { { code({ 4, 5, 7, 4, 1, 8 }), { 1, 2 } }, { code({ 6, 3, 4, 2, 8, 0 }), { 1, 2 } } } },
        { "5x10 two rows", 5, 10, tout,
            { { code({ 6, 2, 9, 7, 5 }), { 0, 2 } }, { code({ 4, 0, 1, 3, 10 }), { 0, 2 } } } },
        { "5x8 two rows", 5, 8, tout,
            { { code({ 0, 1, 2, 3, 4 }), { 0, 2 } }, { code({ 5, 6, 7, 8, 0 }), { 1, 1 } } } },
        { "4x8 two rows", 4, 8, tout,
            { { code({ 5, 3, 6, 7 }), { 0, 1 } }, { code({ 4, 0, 1, 8 }), { 0, 2 } } } },
        { "4x6 one row", 4, 6, tout, { { code({ 0, 1, 2, 3 }), { 0, 2 } } } },
    };
    return table;
}

void BM_DrawHint(benchmark::State &state, const Position &p)
{
    const cq::HintQuery q { p.nbPions, p.nbCouleurs, p.options, p.answers };
    cq::ClockRandomSource rnd;
    for (auto _ : state)
        benchmark::DoNotOptimize(cq::DrawHint(q, rnd));
    state.counters["codes"] = double(cq::CountConsistentCodes(q));
}

const bool kEnregistres = [] {
    for (const Position &p : positions())
        benchmark::RegisterBenchmark(("DrawHint/" + p.nom).c_str(), BM_DrawHint, p)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
