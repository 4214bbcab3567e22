/*
 * Times the server's work inside one process, with no socket: a GET target goes through
 * Server::get to cq::dispatch, while the record check, the query decoder and the page writer are
 * also timed alone. Each benchmark that goes through dispatch builds its own Server before the
 * timed loop, with the scores it starts from already stored, so opening the database is not
 * counted and no benchmark sees another's scores.
 */
#include "game/categories.h"
#include "server/querydecoder.h"
#include "server/recordcheck.h"
#include "server/routes.h"
#include "server/scoretablepage.h"
#include "ui/langues.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace
{

// A 4-peg game won on the first row: the code 1 2 3 4, four black pegs, nine empty rows.
std::string firstRowWin()
{
    std::string record = "1112131421212121";
    // A row takes eight two-character cells, as the 16 characters above do for the first, so nine
    // empty rows are 9 * 8 = 72 cells and the whole record is 16 + 144 + 4 = 164 characters.
    for (int i = 0; i < 9 * 8; ++i)
        record += "10";
    return record + "xmbz";
}

// Against the score BM_ScoreCheck stores, 95 beats its time of 100 while 3 guesses are worse than
// its 1.
const QByteArray kCheck
    = "/cqroyale/cqroyale_meilleur_temps.php?nbpions=4&nbcouleurs=6&doublons=0&trous=0&nbcoups=3&temps=95";

struct Server {
    // Declared before the store, so destroyed after it: the store is gone before its directory is
    // removed.
    QTemporaryDir dir;
    cq::ServerConfig config;
    std::unique_ptr<cq::ScoreStore> store;
    Server()
    {
        QString error;
        config.version = QStringLiteral("1.1");
        store = cq::openScoreStore(
            QStringLiteral("sqlite:bench.db"), dir.path(), QStringLiteral("bench"), &error);
    }
    cq::Reply get(const QByteArray &target)
    {
        cq::HandlerContext ctx { *store, config };
        return cq::dispatch("GET", target, ctx);
    }
};

void BM_VersionPage(benchmark::State &state)
{
    Server server;
    for (auto _ : state)
        benchmark::DoNotOptimize(server.get("/cqroyale/cqroyale_sendversion.php"));
}
BENCHMARK(BM_VersionPage);

void BM_ScoreCheck(benchmark::State &state)
{
    Server server;
    // Gives the check below a score to compare with; done before the loop, it is not timed.
    server.get(
        "/cqroyale/cqroyale_insert_score.php?pseudo=p&email=&temps=100&nbcoups=1&nbpions=4&nbcouleurs=6"
        "&doublons=0&temps_nbcoups=0&trous=0&partie="
        + QByteArray::fromStdString(firstRowWin()));
    for (auto _ : state)
        benchmark::DoNotOptimize(server.get(kCheck));
}
BENCHMARK(BM_ScoreCheck);

// Every insert beats the previous one, so each is a real write synced to disk.
void BM_InsertBetterScore(benchmark::State &state)
{
    Server server;
    const QByteArray head = "/cqroyale/cqroyale_insert_score.php?pseudo=p%20%26%20q&email=a%40b.org&nbcoups=1"
                            "&nbpions=4&nbcouleurs=6&doublons=0&temps_nbcoups=0&trous=0&partie="
        + QByteArray::fromStdString(firstRowWin()) + "&temps=";
    // Falls by one a pass, from 86400 to 84401 over the 2000 iterations fixed below. At 0 it would
    // stop falling, and an insert would no longer beat the one before.
    int temps = 86400;
    for (auto _ : state)
        benchmark::DoNotOptimize(server.get(head + QByteArray::number(temps > 0 ? temps-- : 0)));
}
BENCHMARK(BM_InsertBetterScore)->Iterations(2000);

void BM_RecordCheck(benchmark::State &state)
{
    const std::string record = firstRowWin();
    for (auto _ : state)
        benchmark::DoNotOptimize(cq::recordProvesWin(record, { 4, 6, false, false }, 1));
}
BENCHMARK(BM_RecordCheck);

void BM_DecodeInsertQuery(benchmark::State &state)
{
    // %26 and %3D are separators escaped inside a value, and %C3%A9 is one UTF-8 letter in two
    // bytes.
    const QByteArray query
        = "pseudo=a%26b%3Dc%20%23%25%C3%A9&email=jane%40example.org&temps=61&nbcoups=1&nbpions=4"
          "&nbcouleurs=6&doublons=0&temps_nbcoups=0&trous=0&partie="
        + QByteArray::fromStdString(firstRowWin());
    for (auto _ : state)
        benchmark::DoNotOptimize(cq::decodeQuery(query));
}
BENCHMARK(BM_DecodeInsertQuery);

// Every category and option set holding both bests, each nickname as long as
// allowed and all of it escaped ("&amp;"): the largest table the site can send.
QList<cq::KeyedBests> everyBestFilled()
{
    QList<cq::KeyedBests> stored;
    int n = 0;
    for (const cq::Categorie &c : cq::kCategories) {
        for (const bool doublons : { false, true }) {
            for (const bool trous : { false, true }) {
                // Braces evaluate left to right, so ++n in the date is done before n is used
                // again: the first entry has n = 1, day 2, temps 3601 and nbCoups 2. Days stay
                // within 1 to 28, nbCoups within 1 to 10.
                const cq::BestScore best { QStringLiteral("&").repeated(50),
                    QStringLiteral("someone@example.org"),
                    QStringLiteral("2026-12-%1 10:00:00").arg(++n % 28 + 1), 3600 + n, 1 + n % 10, {} };
                // The same best serves for time and for tries; BM_ScoreTableRequestFilled relies
                // on this when it reads bests.time for both.
                stored.append({ { c.nbPions, c.nbCouleurs, doublons, trous }, { best, best } });
            }
        }
    }
    return stored;
}

// The best scores page rendered, the language that writes it longest; its
// size on the wire, uncompressed, as a counter.
void BM_ScoreTablePageFilled(benchmark::State &state)
{
    const QList<cq::KeyedBests> stored = everyBestFilled();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray page = cq::scoreTablePage(int(state.range(0)), stored);
        bytes = page.size();
        benchmark::DoNotOptimize(page);
    }
    state.counters["bytes"] = double(bytes);
}
// One benchmark per language number, which the function reads as state.range(0).
BENCHMARK(BM_ScoreTablePageFilled)->DenseRange(1, cq::kNbLangues);

// The whole request for that table: the database read, the page, its validator.
void BM_ScoreTableRequestFilled(benchmark::State &state)
{
    Server server;
    for (const cq::KeyedBests &k : everyBestFilled()) {
        for (const cq::Criterion criterion : { cq::Criterion::Time, cq::Criterion::Tries }) {
            const cq::BestScore &b = *k.bests.time;
            const cq::Submission s { k.key, criterion, b.pseudo, b.email, b.temps, b.nbCoups, b.partie };
            // Goes straight to the store, without an insert request, since these bests carry an
            // empty partie.
            server.store->submit(s, b.date);
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(server.get("/cqroyale/cqroyale_affiche_scores.php?lang=es"));
}
BENCHMARK(BM_ScoreTableRequestFilled);

} // namespace

// Written out rather than left to BENCHMARK_MAIN so that a QCoreApplication exists for as long as
// the benchmarks run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
