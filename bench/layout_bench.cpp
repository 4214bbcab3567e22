#include "board/layout.h"
#include "ui/panellayout.h"

#include <benchmark/benchmark.h>

namespace
{

// One resize of the board page: every piece of the largest board, the strip,
// the scroll bar and the control column. A live window resize runs this at
// every step of the drag, so it must stay far below a frame.
void BM_AjustePlateauSixPions(benchmark::State &state)
{
    const cq::Mesures m = *cq::DefinitMesures(6, 10);
    int largeur = 400;
    for (auto _ : state) {
        largeur = largeur >= 1600 ? 400 : largeur + 7;
        const int hauteur = cq::hauteurPlateau(m, largeur);
        const cq::Layout l(m, cq::echelle(m, QSize(largeur, hauteur)));
        const cq::Defilement d
            = cq::calculeDefilement(QSize(largeur + 100, 900), largeur, hauteur, l.taillePion().height());
        for (int k = 1; k <= 10; ++k) {
            benchmark::DoNotOptimize(l.rectPalettePlateau(k));
            benchmark::DoNotOptimize(l.rectPaletteBande(k, d.hauteurBande));
        }
        for (int rangee = 1; rangee <= m.nbRangees; ++rangee) {
            for (int col = 1; col <= 6; ++col) {
                benchmark::DoNotOptimize(l.rectCase(rangee, col));
                benchmark::DoNotOptimize(l.rectCle(rangee, col));
            }
        }
        for (int col = 1; col <= 6; ++col)
            benchmark::DoNotOptimize(l.rectCode(col));
        benchmark::DoNotOptimize(l.rectCache());
        benchmark::DoNotOptimize(l.rectCurseur(7));
        benchmark::DoNotOptimize(cq::calculeColonne(QSize(100, 900), 100));
    }
}
BENCHMARK(BM_AjustePlateauSixPions);

void BM_PositionneMessage(benchmark::State &state)
{
    int largeur = 300;
    for (auto _ : state) {
        largeur = largeur >= 2000 ? 300 : largeur + 11;
        benchmark::DoNotOptimize(
            cq::PositionneMessage(cq::TypeMessage::ChangementJeu, QSize(largeur, 700), true));
    }
}
BENCHMARK(BM_PositionneMessage);

} // namespace

BENCHMARK_MAIN();
