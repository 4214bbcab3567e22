// Fills a score database for the browser tests of the site: every category and
// option set gets a best time and a best of tries, each a real won game made
// with the game's own scoring, so every best can be drawn. One best's record
// is spoilt, and its drawing must be refused; nicknames include markup and a
// long word without a space.
//
//     cq_site_fixture DATABASE_FILE
#include "game/categories.h"
#include "game/gamemodel.h"
#include "game/scoring.h"
#include "online/recordtext.h"
#include "server/scorestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace
{

// A won game of this key: two wrong rows, then the code, chosen so that the
// options are obeyed; the record text the game would send.
QString wonGame(const cq::ScoreKey &key, int seed, int &nbCoups)
{
    cq::GameModel m;
    m.nbPions = key.nbPions;
    m.nbCouleurs = key.nbCouleurs;
    m.nbRangees = cq::nbRangeesPour(key.nbPions);
    m.InitPartie();
    for (int p = 1; p <= m.nbPions; ++p)
        m.combinaison[p] = (p + seed) % key.nbCouleurs + 1;
    if (key.doublons)
        m.combinaison[2] = m.combinaison[1];
    if (key.trous)
        m.combinaison[m.nbPions] = cq::kTrou;
    nbCoups = 3 + seed % 3;
    for (int r = 1; r <= nbCoups; ++r) {
        cq::Code coup {};
        for (int p = 1; p <= m.nbPions; ++p)
            coup[p] = r == nbCoups ? m.combinaison[p] : (p * r + seed) % key.nbCouleurs + 1;
        if (r < nbCoups && coup == m.combinaison)
            coup[1] = coup[1] % key.nbCouleurs + 1;
        for (int p = 1; p <= m.nbPions; ++p)
            m.partie[r][p] = coup[p];
        cq::EnregistreCles(m.partie[r], m.nbPions, cq::CompteNoirsBlancs(m.combinaison, coup, m.nbPions));
    }
    return QString::fromStdString(cq::TextePartie(m));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cq_site_fixture DATABASE_FILE\n");
        return 2;
    }
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    QDir().remove(file.absoluteFilePath());
    QString error;
    auto store = cq::openScoreStore(QStringLiteral("sqlite:") + file.absoluteFilePath(), file.absolutePath(),
        QStringLiteral("fixture"), &error);
    if (!store) {
        std::fprintf(stderr, "cq_site_fixture: %s\n", qPrintable(error));
        return 1;
    }
    const QString pseudos[]
        = { QStringLiteral("Ada"), QStringLiteral("<b>Bob</b> & \"Co\""), QStringLiteral("Zoë"),
              QStringLiteral("W").repeated(50), QStringLiteral("Ñandú"), QStringLiteral("李小龍") };
    int seed = 0;
    for (const cq::Categorie &c : cq::kCategories) {
        for (const bool doublons : { false, true }) {
            for (const bool trous : { false, true }) {
                const cq::ScoreKey key { c.nbPions, c.nbCouleurs, doublons, trous };
                for (const cq::Criterion criterion : { cq::Criterion::Time, cq::Criterion::Tries }) {
                    ++seed;
                    cq::Submission s;
                    s.key = key;
                    s.criterion = criterion;
                    s.pseudo = pseudos[seed % 6];
                    s.email = QStringLiteral("secret%1@example.org").arg(seed);
                    s.partie = wonGame(key, seed, s.nbCoups);
                    s.temps = 600 + 37 * seed;
                    // The last category's first best: a record no reader takes.
                    if (c.nbPions == 6 && c.nbCouleurs == 10 && !doublons && !trous
                        && criterion == cq::Criterion::Time)
                        s.partie = QStringLiteral("1011121314");
                    const QString date = QStringLiteral("2026-%1-%2 12:00:00")
                                             .arg(seed % 12 + 1, 2, 10, QLatin1Char('0'))
                                             .arg(seed % 28 + 1, 2, 10, QLatin1Char('0'));
                    if (store->submit(s, date) != cq::SubmitOutcome::Stored) {
                        std::fprintf(stderr, "cq_site_fixture: cannot store a best\n");
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}
