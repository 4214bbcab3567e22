// How fast the window starts, lays out and paints the largest board, as a
// player sees it: on a display (Xvfb), until the screen is whole,
//   xvfb-run -a -s "-screen 0 2560x1600x24" env QT_QPA_PLATFORM=xcb build/bench/window_bench
// (offscreen without a display).
#include "tests/game/testenvironment.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPixmapCache>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{

// The client area of a window 1080 pixels high less its menu bar, and of a
// maximised window on a 1920 x 1080 screen (the board 1820 pixels wide).
constexpr QSize kClient1080(640, 1060);
constexpr QSize kClientLarge(1920, 1080);
constexpr int kRangeeMontee = 8;

void ecritCategorie6(const cq::test::TestEnvironment &env)
{
    QFile f(env.cheminIni());
    if (f.open(QIODevice::WriteOnly))
        f.write("[Parametres Jeu]\nIndexJeu=6\n");
}

void tailleClient(cq::TfrmMain &w, QSize client)
{
    for (int essai = 0; essai < 2 && w.zoneClient()->size() != client; ++essai) {
        w.resize(client + (w.size() - w.zoneClient()->size()));
        QCoreApplication::sendPostedEvents();
    }
}

// Until the screen shows what was painted.
void ecranEntier()
{
    QGuiApplication::sync();
}

// Nothing is painted before the window is on screen.
void attendExposee(QWidget &w)
{
    QDeadlineTimer limite(5000);
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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

// The 6-peg board page shown in a client area of the given size, a game running.
struct Plateau6 {
    explicit Plateau6(QSize client)
    {
        env.workArea = QRect(QPoint(0, 0), client.grownBy({ 0, 0, 0, 100 }));
        ecritCategorie6(env);
        w = std::make_unique<cq::TfrmMain>(env);
        w->show();
        attendExposee(*w);
        tailleClient(*w, client);
        w->AffichePage(cq::Page::Plateau);
        w->lancePartie(false);
        w->repaint();
        ecranEntier();
    }
    cq::test::TestEnvironment env;
    std::unique_ptr<cq::TfrmMain> w;
};

QSize clientDe(const benchmark::State &state)
{
    return QSize(int(state.range(0)), int(state.range(1)));
}

void BM_AjustePlateau6Pegs(benchmark::State &state)
{
    Plateau6 p(clientDe(state));
    for (auto _ : state)
        p.w->AjustePlateau();
    state.counters["pieces"] = double(cq::enfants(p.w->plateau().panneau()).size());
}
BENCHMARK(BM_AjustePlateau6Pegs)
    ->Args({ kClient1080.width(), kClient1080.height() })
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole board page painted again, every control of it, to the screen.
void BM_RepaintBoardPage6Pegs(benchmark::State &state)
{
    Plateau6 p(clientDe(state));
    QList<QWidget *> visibles { p.w.get() };
    for (QWidget *c : p.w->findChildren<QWidget *>())
        if (c->isVisible())
            visibles.append(c);
    for (auto _ : state) {
        for (QWidget *c : visibles)
            c->update();
        QCoreApplication::processEvents();
        ecranEntier();
    }
    state.counters["board_width"] = p.w->plateau().panneau()->width();
}
BENCHMARK(BM_RepaintBoardPage6Pegs)
    ->Args({ kClient1080.width(), kClient1080.height() })
    ->Args({ kClientLarge.width(), kClientLarge.height() })
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The cursor's climb to the next row, as the game runs it: each of its five
// steps moves the cursor, scrolls the board and lets the window paint, to
// the screen. The time of an iteration is the slowest step of the climb, to
// row 8, in the middle of the board, where the board scrolls along.
void BM_CursorClimbStep6Pegs(benchmark::State &state)
{
    Plateau6 p(clientDe(state));
    std::vector<std::vector<double>> etapes(5);
    QElapsedTimer chrono;
    std::size_t etape = 0;
    p.env.pendantAttente = [&] {
        QCoreApplication::processEvents();
        ecranEntier();
        etapes[std::min(etape++, etapes.size() - 1)].push_back(chrono.nsecsElapsed() / 1e6);
        chrono.restart();
    };
    for (auto _ : state) {
        state.PauseTiming();
        p.w->session().prendTour(kRangeeMontee - 1);
        p.w->AjustePlateau();
        QCoreApplication::processEvents();
        ecranEntier();
        p.w->session().prendTour(kRangeeMontee);
        etape = 0;
        state.ResumeTiming();
        chrono.start();
        p.w->plateau().monteCurseur();
        double pire = 0;
        for (const auto &e : etapes)
            pire = std::max(pire, e.back());
        state.SetIterationTime(pire / 1000);
    }
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        std::vector<double> e = etapes[i];
        std::sort(e.begin(), e.end());
        state.counters["step" + std::to_string(i + 1) + "_median_ms"] = e.empty() ? 0 : e[e.size() / 2];
    }
}
BENCHMARK(BM_CursorClimbStep6Pegs)
    ->Args({ kClientLarge.width(), kClientLarge.height() })
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(40)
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
