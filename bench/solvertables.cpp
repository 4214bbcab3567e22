// Works out what the solver plays before any answer, for every category and
// pair of code options, and writes game/firstguesses.cpp:
//   build/bench/solvertables > game/firstguesses.cpp
// (about 2 min 20 s of CPU on one core; what it finds goes to standard error).
//
// The medium first guess is the best by the one-guess measure over the whole
// space. The strong one is the best two guesses ahead, over the whole space
// up to 10,000 codes, over a sample of 20,000 beyond. The aim: in spaces of
// up to 10,000 codes every code is played against the strong solver, first
// with the board's rows as its only limit, then with one guess less than its
// worst game, and so on while it still breaks every code within the aim.

#include "bench/solverplay.h"

#include <cstdio>
#include <limits>

namespace
{

constexpr std::int64_t kEspaceEntier = 10000;

// The row the solver reads while this program works it out.
cq::FirstGuesses g_ligne {};
bool g_ligneValide = false;

const cq::FirstGuesses *ligneEnCours(int nbPions, int nbCouleurs, cq::CodeOptions options)
{
    if (!g_ligneValide || g_ligne.nbPions != nbPions || g_ligne.nbCouleurs != nbCouleurs
        || !(g_ligne.options == options))
        return nullptr;
    return &g_ligne;
}

const cq::FirstGuesses *aucune(int, int, cq::CodeOptions)
{
    return nullptr;
}

std::string texte(const cq::Code &c, int n)
{
    std::string s = "{ 0";
    for (int p = 1; p <= n; ++p)
        s += ", " + std::to_string(c[p]);
    return s + " }";
}

cq::FirstGuesses calcule(const cq::Categorie &cat, cq::CodeOptions options)
{
    const cq::EspaceCodes espace(cat.nbPions, cat.nbCouleurs, options);
    const cq::HintQuery debut { cat.nbPions, cat.nbCouleurs, options, {} };
    const bool entier = espace.taille() <= kEspaceEntier;
    cq::bench::SourceFixe source(1);

    cq::SolverSettings exact;
    exact.premiersCoups = aucune;
    exact.enumereJusqua = int(espace.taille());
    exact.travail = std::numeric_limits<std::int64_t>::max();
    const double t0 = cq::bench::tempsCpu();
    const cq::Code moyen = *cq::NextGuess(debut, cq::Strength::Medium, source, exact);

    cq::SolverSettings fort = exact;
    if (!entier) {
        fort.enumereJusqua = 0;
        fort.echantillon = 20000;
    }
    const cq::Code premier = *cq::NextGuess(debut, cq::Strength::Strong, source, fort);
    const double t1 = cq::bench::tempsCpu();
    std::fprintf(stderr, "%dx%d %s %s: medium %s, strong %s (%.0f s)\n", cat.nbPions, cat.nbCouleurs,
        options.sansTrous ? "noholes" : "holes", options.sansDoublons ? "norepeats" : "repeats",
        cq::bench::texteCode(moyen, cat.nbPions).c_str(), cq::bench::texteCode(premier, cat.nbPions).c_str(),
        t1 - t0);

    g_ligne = { cat.nbPions, cat.nbCouleurs, options, moyen, premier, cat.nbRangees };
    g_ligneValide = true;
    if (entier) {
        cq::SolverSettings joue;
        joue.premiersCoups = ligneEnCours;
        const std::vector<cq::Code> codes = cq::bench::tousLesCodes(espace);
        // The rows when even they are not kept: no aim then.
        int tenu = cat.nbRangees;
        for (;;) {
            cq::bench::Partie partie(
                cat.nbPions, cat.nbCouleurs, options, cq::Strength::Strong, cat.nbRangees, joue);
            const cq::bench::Resultats r = partie.joue(codes);
            std::fprintf(stderr, "  aim %d: average %.4f, worst %d, lost %lld (%.0f s)\n", g_ligne.aim,
                r.moyenne(), r.pire, static_cast<long long>(r.perdues), cq::bench::tempsCpu() - t1);
            if (r.perdues > 0 || r.pire > g_ligne.aim)
                break;
            tenu = g_ligne.aim;
            g_ligne.aim = r.pire - 1;
        }
        g_ligne.aim = tenu;
    }
    g_ligneValide = false;
    return g_ligne;
}

} // namespace

int main()
{
    std::vector<cq::FirstGuesses> lignes;
    for (int k = 1; k <= cq::kNbCategories; ++k) {
        for (const cq::CodeOptions options :
            { cq::CodeOptions { true, false }, cq::CodeOptions { true, true },
                cq::CodeOptions { false, false }, cq::CodeOptions { false, true } })
            lignes.push_back(calcule(*cq::categorieDe(k), options));
    }
    std::printf("// Written by build/bench/solvertables (bench/solvertables.cpp): do not edit by hand.\n"
                "#include \"game/firstguesses.h\"\n\n#include <algorithm>\n#include <array>\n\n"
                "namespace cq\n{\n\nnamespace\n{\n\n"
                "    // Pegs, colours, { no holes, no repeats }, medium, strong, aim.\n"
                "    constexpr std::array<FirstGuesses, %zu> kTable { {\n",
        lignes.size());
    for (const cq::FirstGuesses &l : lignes)
        std::printf("        { %d, %d, { %s, %s }, %s, %s, %d },\n", l.nbPions, l.nbCouleurs,
            l.options.sansTrous ? "true" : "false", l.options.sansDoublons ? "true" : "false",
            texte(l.medium, l.nbPions).c_str(), texte(l.strong, l.nbPions).c_str(), l.aim);
    std::printf(
        "    } };\n\n} // namespace\n\n"
        "const FirstGuesses *firstGuessesFor(int nbPions, int nbCouleurs, CodeOptions options)\n{\n"
        "    const auto ligne = std::find_if(kTable.begin(), kTable.end(), [&](const FirstGuesses &f) {\n"
        "        return f.nbPions == nbPions && f.nbCouleurs == nbCouleurs && f.options == options;\n"
        "    });\n"
        "    return ligne == kTable.end() ? nullptr : &*ligne;\n}\n\n} // namespace cq\n");
    return 0;
}
