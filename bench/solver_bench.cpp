// Every code of a category played against the solver, one configuration a run:
//   build/bench/solver_bench CATEGORY holes|noholes repeats|norepeats low|medium|strong
// prints the codes played, the average number of guesses, the worst game, the
// games lost, and the slowest guess in CPU time with the answers before it.
// Spaces of at most 100,000 codes are played whole, larger ones on the same
// fixed sample of 10,000 (bench/solverplay.h). bench/solver_table.sh runs
// every configuration.

#include "bench/solverplay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

int usage()
{
    std::fputs(
        "usage: solver_bench CATEGORY(1-6) holes|noholes repeats|norepeats low|medium|strong\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
        return usage();
    const auto categorie = cq::categorieDe(std::atoi(argv[1]));
    const auto force = cq::strengthFromName(argv[4]);
    const bool trous = std::strcmp(argv[2], "holes") == 0, doublons = std::strcmp(argv[3], "repeats") == 0;
    if (!categorie || !force || (!trous && std::strcmp(argv[2], "noholes") != 0)
        || (!doublons && std::strcmp(argv[3], "norepeats") != 0))
        return usage();
    const cq::CodeOptions options { !trous, !doublons };
    const cq::EspaceCodes espace(categorie->nbPions, categorie->nbCouleurs, options);
    cq::SolverSettings reglages;
    // Other sizes, to try them: CQ_SOLVER_SIZES=enumere,echantillon,espace,tires,premiers,retenus,travail
    if (const char *t = std::getenv("CQ_SOLVER_SIZES")) {
        long long travail = reglages.travail;
        std::sscanf(t, "%d,%d,%d,%d,%d,%d,%lld", &reglages.enumereJusqua, &reglages.echantillon,
            &reglages.candidatsEspace, &reglages.candidatsTires, &reglages.premiers, &reglages.retenus,
            &travail);
        reglages.travail = travail;
    }
    const std::vector<cq::Code> codes = cq::bench::codesJoues(espace);
    const double debut = cq::bench::tempsCpu();
    cq::bench::Partie partie(
        categorie->nbPions, categorie->nbCouleurs, options, *force, categorie->nbRangees, reglages);
    const cq::bench::Resultats r = partie.joue(codes);
    std::printf("category %s %dx%d %s %s %s: %zu codes of %lld, average %.4f, worst %d, lost %lld, "
                "slowest guess %.1f ms CPU, %lld guesses asked, %.0f s CPU\n",
        argv[1], categorie->nbPions, categorie->nbCouleurs, argv[2], argv[3], argv[4], codes.size(),
        static_cast<long long>(espace.taille()), r.moyenne(), r.pire, static_cast<long long>(r.perdues),
        r.plusLent * 1000, static_cast<long long>(r.questions), cq::bench::tempsCpu() - debut);
    std::printf("  by guesses:");
    for (const auto &[n, c] : r.parNombre)
        std::printf(" %d:%lld", n, static_cast<long long>(c));
    std::printf("\n  slowest after: %s\n", r.plusLentApres.c_str());
    return r.perdues == 0 ? 0 : 1;
}
