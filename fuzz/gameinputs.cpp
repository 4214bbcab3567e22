/*
 * Builds the starting inputs of the fuzz targets with the game's own code, so they have the shape
 * of real data. playedGame() plays a whole or unfinished game from a seed; settingsText() turns
 * such a game into a settings file, and requestTargets() turns won games into the addresses the
 * server is asked for. Nothing depends on the clock, so a run can be repeated.
 */
#include "fuzz/gameinputs.h"

#include "game/combinaison.h"
#include "game/scoring.h"
#include "online/recordtext.h"
#include "settings/savedgame.h"

#include <QByteArray>
#include <QUrl>
#include <random>

namespace cq::fuzz
{

namespace
{

    // Draws from its seed alone: reseed() does nothing, so game code that calls it cannot break
    // the repetition.
    class SeededSource final : public RandomSource
    {
    public:
        explicit SeededSource(unsigned seed)
            : m_generator(seed)
        {
        }
        void reseed() override { }
        int random(int n) override
        {
            // Gives 0 to n - 1. With n at 0 or below the distribution's range would be upside
            // down, which is undefined behaviour.
            return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(m_generator) : 0;
        }

    private:
        std::mt19937 m_generator;
    };

    // A try that does not win: drawn again until it misses the code somewhere.
    void losingTry(GameModel &m, RandomSource &rnd)
    {
        // Pegs count from 1 and values run from 0 to nbCouleurs, 0 being also what coup is cleared
        // to.
        do {
            for (int p = 1; p <= m.nbPions; ++p)
                m.coup[p] = rnd.random(m.nbCouleurs + 1);
        } while (CompteNoirsBlancs(m.combinaison, m.coup, m.nbPions).noirs == m.nbPions);
    }

    // Keeps a value from splitting the query: "Zoë & Co=1" becomes "Zo%C3%AB%20%26%20Co%3D1".
    std::string encoded(const QString &value)
    {
        return QUrl::toPercentEncoding(value).toStdString();
    }

    std::string categoryQuery(int indexJeu, bool doublons, bool trous)
    {
        // The index must be one categorieDe() knows, as the result is dereferenced at once;
        // requestTargets() passes 1 to 6.
        const auto c = categorieDe(indexJeu);
        return "nbpions=" + std::to_string(c->nbPions) + "&nbcouleurs=" + std::to_string(c->nbCouleurs)
            + "&doublons=" + (doublons ? "1" : "0") + "&trous=" + (trous ? "1" : "0");
    }

    // The insert or update of a won game, keys in the order the score dialog sends them.
    std::string submitTarget(const char *page, const QString &pseudo, const QString &email,
        const GameModel &m, int criterion, const CodeOptions &options)
    {
        // Same formula as the best time request in requestTargets(), so both carry one time for a
        // game: 2 tries give 44 seconds.
        const int temps = 30 + 7 * m.tour;
        return std::string("/cqroyale/") + page + "?pseudo=" + encoded(pseudo) + "&email=" + encoded(email)
            + "&temps=" + std::to_string(temps) + "&nbcoups=" + std::to_string(m.tour) + "&nbpions="
            + std::to_string(m.nbPions) + "&nbcouleurs=" + std::to_string(m.nbCouleurs) + "&doublons="
            + (options.sansDoublons ? "0" : "1") + "&temps_nbcoups=" + std::to_string(criterion)
            + "&trous=" + (options.sansTrous ? "0" : "1") + "&partie=" + TextePartie(m);
    }

} // namespace

// Plays rows tries, the last being the code itself when won, which needs rows of at least 1. The
// options go into the model before GenereCombinaison(), which is given nothing else to know them
// by. The same arguments give the same game.
GameModel playedGame(int indexJeu, int rows, bool won, unsigned seed, CodeOptions options)
{
    GameModel m;
    m.PrendCategorie(indexJeu);
    m.sansTrous = options.sansTrous;
    m.sansDoublons = options.sansDoublons;
    m.InitPartie();
    SeededSource rnd(seed);
    GenereCombinaison(m, rnd, [](int, int) {});
    for (m.tour = 1; m.tour <= rows; ++m.tour) {
        if (won && m.tour == rows)
            m.coup = m.combinaison;
        else
            losingTry(m, rnd);
        // The row is scored from the model, so coup is emptied only afterwards.
        EnregistreCles(m.partie[m.tour], m.nbPions, EvalueRangee(m));
        m.coup.fill(0);
    }
    // The loop leaves tour at rows + 1. An unfinished game keeps that, its next row being under
    // way; a won one goes back to its last row, so 4 rows end at 4, not 5.
    m.partieEnCours = !won;
    if (won) {
        m.tour = rows;
        m.PartieTerminee = true;
    } else {
        // The next row, half built: its first pegs placed, nothing validated.
        for (int p = 1; p <= m.nbPions / 2; ++p)
            m.coup[p] = rnd.random(m.nbCouleurs + 1);
    }
    // A fraction of a day: 4 rows make 113 seconds, about 0.0013.
    m.DateDiff = (45.0 + 17 * rows) / (24 * 3600);
    return m;
}

std::string settingsText(const Settings &s, const GameModel &m)
{
    IniFile ini;
    EcritSettings(ini, s);
    EcritPartieEnCours(ini, m);
    return ini.text();
}

std::vector<std::string> requestTargets()
{
    std::vector<std::string> targets { "/cqroyale/", "/cqroyale/cqroyale_sendversion.php",
        "/cqroyale/telechargement/CQRoyale.exe", "/cqroyale/telechargement/CQRoyale.exe.sig" };
    for (const char *lang : { "de", "fr" })
        targets.push_back(std::string("/cqroyale/cqroyale_affiche_scores.php?lang=") + lang);
    const CodeOptions options[] = { { true, true }, { false, false } };
    for (int indexJeu = 1; indexJeu <= 6; ++indexJeu) {
        // Odd categories allow doubles and holes, even ones forbid both; the query states what is
        // allowed, hence the negations below.
        const CodeOptions &o = options[indexJeu % 2];
        const GameModel m = playedGame(indexJeu, 1 + indexJeu, true, 1000u + unsigned(indexJeu), o);
        const std::string category = categoryQuery(indexJeu, !o.sansDoublons, !o.sansTrous);
        targets.push_back("/cqroyale/cqroyale_meilleur_temps.php?" + category
            + "&nbcoups=" + std::to_string(m.tour) + "&temps=" + std::to_string(30 + 7 * m.tour));
        targets.push_back("/cqroyale/cqroyale_recupere_scores.php?" + category
            + "&temps_nbcoups=" + std::to_string(indexJeu % 2));
        // The remainders vary the cases: category 3 inserts a Latin nickname without e-mail,
        // category 4 updates a Chinese one with an address.
        targets.push_back(
            submitTarget(indexJeu % 2 ? "cqroyale_insert_score.php" : "cqroyale_update_score.php",
                indexJeu < 4 ? QStringLiteral("Zoë & Co=1") : QStringLiteral("李小龙 😀"),
                indexJeu % 3 ? QStringLiteral("zoe@example.org") : QString(), m, indexJeu % 2, o));
    }
    return targets;
}

std::vector<std::string> serverWords()
{
    // Fragments rather than whole requests, to be spliced anywhere; a lone "%" makes a broken
    // escape, and "%25" decodes to a new percent sign.
    return { "/cqroyale/", "cqroyale_sendversion.php", "cqroyale_meilleur_temps.php",
        "cqroyale_recupere_scores.php", "cqroyale_insert_score.php", "cqroyale_update_score.php",
        "cqroyale_affiche_scores.php", "telechargement/CQRoyale.exe", ".sig",
        "nbpions=", "nbcouleurs=", "doublons=", "trous=", "nbcoups=", "temps=", "temps_nbcoups=", "pseudo=",
        "email=", "partie=", "lang=", "&", "?", "%", "%00", "%25", "%C3%A9", "%E2%80%AE", "<br>",
        "pasdescore", "tempsvide", "nbcoupsvide", "tempsbest", "nbcoupsbest", "meilleurscoretrouve",
        "pasdemeilleurscore" };
}

} // namespace cq::fuzz
