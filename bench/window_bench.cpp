// How fast the window starts, lays out and paints the largest board.
//   build/bench/window_bench
#include "game/frmmain.h"
#include "tests/game/testenvironment.h"
#include "ui/controls/control.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPixmapCache>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// The client area of a window 1080 pixels high, less its menu bar.
constexpr QSize kClient1080(640, 1060);

void ecritCategorie6(const cq::test::TestEnvironment &env)
{
    QFile f(env.cheminIni());
    if (f.open(QIODevice::WriteOnly))
        f.write("[Parametres Jeu]\nIndexJeu=6\n[Infos Fenetre]\nLeft=0\nTop=0\nWidth=640\nHeight=1080\n");
}

void tailleClient(cq::TfrmMain &w, QSize client)
{
    const QSize ecart = w.size() - w.client->size();
    w.resize(client + ecart);
}

void BM_EmptyWindowFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow w;
        w.resize(640, 1060);
        w.show();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(BM_EmptyWindowFirstPaint)->Unit(benchmark::kMillisecond);

void BM_GameWindowFirstPaint(benchmark::State &state)
{
    cq::test::TestEnvironment env;
    for (auto _ : state) {
        QPixmapCache::clear();
        cq::TfrmMain w(env);
        w.show();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(BM_GameWindowFirstPaint)->Unit(benchmark::kMillisecond);

// The 6-peg board page shown in a window 1080 pixels high.
struct Plateau6 {
    Plateau6()
    {
        ecritCategorie6(env);
        w = std::make_unique<cq::TfrmMain>(env);
        w->show();
        tailleClient(*w, kClient1080);
        w->AffichePage(3);
    }
    cq::test::TestEnvironment env;
    std::unique_ptr<cq::TfrmMain> w;
};

void BM_AjustePlateau6Pegs1080(benchmark::State &state)
{
    Plateau6 p;
    for (auto _ : state)
        p.w->AjustePlateau();
    state.counters["pieces"] = double(cq::enfants(p.w->PnlPlateau).size());
}
BENCHMARK(BM_AjustePlateau6Pegs1080)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RepaintBoardPage6Pegs1080(benchmark::State &state)
{
    Plateau6 p;
    p.w->grab();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.w->grab());
}
BENCHMARK(BM_RepaintBoardPage6Pegs1080)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
