// Fetching a board picture: the time to decode it at the width a window
// shows it, and the memory the decoded board holds. The first-start window
// of a 1080-line screen shows a board about 530 pixels wide; a wide window
// about 1180.

#include "assets/imagecollection.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

void BM_FetchBoard(benchmark::State &state)
{
    const QString name = QStringLiteral("colorquesthd%1").arg(state.range(0));
    const int width = int(state.range(1));
    QImage board;
    for (auto _ : state) {
        // A fresh collection each time, so every fetch decodes.
        const cq::ImageCollection images;
        board = images.board(name, width);
        benchmark::DoNotOptimize(board.constBits());
    }
    state.counters["width"] = board.width();
    state.counters["height"] = board.height();
    state.counters["held_MiB"] = double(board.sizeInBytes()) / (1024.0 * 1024.0);
}

BENCHMARK(BM_FetchBoard)
    ->ArgNames({ "pegs", "width" })
    ->ArgsProduct({ { 4, 5, 6 }, { 530, 1180 } })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
