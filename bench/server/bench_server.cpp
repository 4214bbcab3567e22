#include "server/querydecoder.h"
#include "server/recordcheck.h"
#include "server/routes.h"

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
    for (int i = 0; i < 9 * 8; ++i)
        record += "10";
    return record + "xmbz";
}

const QByteArray kCheck
    = "/cqroyale/cqroyale_meilleur_temps.php?nbpions=4&nbcouleurs=6&doublons=0&trous=0&nbcoups=3&temps=95";

struct Server {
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
    const QByteArray query
        = "pseudo=a%26b%3Dc%20%23%25%C3%A9&email=jane%40example.org&temps=61&nbcoups=1&nbpions=4"
          "&nbcouleurs=6&doublons=0&temps_nbcoups=0&trous=0&partie="
        + QByteArray::fromStdString(firstRowWin());
    for (auto _ : state)
        benchmark::DoNotOptimize(cq::decodeQuery(query));
}
BENCHMARK(BM_DecodeInsertQuery);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
