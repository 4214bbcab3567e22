// Draws the score site's pictures of the game with the game's own window,
// offscreen and in the tests' deterministic world (fixed clock, fixed code,
// no network): its home page, and a game in progress on the board of the
// first category. Run by the build; the server carries the pictures inside it.
//
//     cqsitepicturegen OUTDIR NAME...
// writes OUTDIR/accueil-de.png .. accueil-it.png (the home page in each of the
// game's languages) and OUTDIR/plateau.png. NAME lists the files the build
// expects; any difference from what this program draws is an error, so that a
// language added to the game is never left without its picture.
#include "tests/game/testenvironment.h"
#include "ui/controls/control.h"
#include "ui/langues.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace
{

// The window's client area in the pictures: small enough for a phone's page,
// large enough to read.
constexpr QSize kTaille(720, 560);

class Dessin
{
public:
    explicit Dessin(const QString &langue)
    {
        m_env.langue = langue.toUpper();
        m_env.random.values = { 0, 1, 2, 3 };
        m_env.redemarre();
        m_w = std::make_unique<cq::TfrmMain>(m_env);
        m_w->show();
        m_env.sansReponse();
        for (int i = 0; i < 2; ++i) {
            m_w->resize(kTaille + (m_w->size() - m_w->centralWidget()->size()));
            QCoreApplication::sendPostedEvents();
        }
        // The sharper board picture comes once a resize has settled.
        QTest::qWait(250);
        pose();
    }
    ~Dessin()
    {
        m_w->close();
        m_w.reset();
        QCoreApplication::processEvents();
    }

    void ecrit(const QString &chemin)
    {
        pose();
        if (!m_w->centralWidget()->grab().toImage().save(chemin, "png"))
            throw std::runtime_error("cannot write " + chemin.toStdString());
    }

    void clique(QWidget *c)
    {
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(2, 2));
        pose();
    }
    void clique(const char *nom) { clique(nomme(nom)); }
    // The control column's first button: validate, or start a game.
    void valide()
    {
        for (cq::Control *c : cq::enfants(nomme("PnlControles"))) {
            if (c->tag() == 1 && qobject_cast<cq::ImageControl *>(c))
                return clique(c);
        }
        throw std::runtime_error("no validate button");
    }
    void joue(int rangee, std::initializer_list<int> couleurs)
    {
        int colonne = 1;
        for (const int couleur : couleurs) {
            clique(piece(QStringLiteral("P%1").arg(couleur)));
            clique(piece(QStringLiteral("P%1").arg(10 * rangee + colonne++)));
        }
        valide();
        m_env.avance(23);
    }

private:
    void pose()
    {
        m_w->session().TimerCompteurTimer();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QWidget *nomme(const char *nom) const
    {
        auto *c = m_w->findChild<QWidget *>(QLatin1String(nom));
        if (!c)
            throw std::runtime_error(std::string("no control ") + nom);
        return c;
    }
    cq::Control *piece(const QString &nom) const
    {
        cq::Control *c = cq::trouveParNom(nomme("PnlPlateau"), nom);
        if (!c || !c->isVisible())
            c = cq::trouveParNom(nomme("PnlPionsJoueur"), nom);
        if (!c)
            throw std::runtime_error("no piece " + nom.toStdString());
        return c;
    }

    cq::test::TestEnvironment m_env;
    std::unique_ptr<cq::TfrmMain> m_w;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cqsitepicturegen OUTDIR NAME...\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    QStringList dessinees { QStringLiteral("plateau.png") };
    for (const cq::Langue &langue : cq::kLangues)
        dessinees << QStringLiteral("accueil-%1.png").arg(QLatin1String(langue.prefixe));
    QStringList attendues;
    for (int i = 2; i < argc; ++i)
        attendues << QString::fromLocal8Bit(argv[i]);
    dessinees.sort();
    attendues.sort();
    if (attendues != dessinees) {
        std::fprintf(stderr, "cqsitepicturegen: the build expects %s, this program draws %s\n",
            qPrintable(attendues.join(u' ')), qPrintable(dessinees.join(u' ')));
        return 2;
    }
    try {
        if (!QDir().mkpath(dossier.path()))
            throw std::runtime_error("cannot make the folder");
        for (const cq::Langue &langue : cq::kLangues) {
            Dessin d(QLatin1String(langue.prefixe));
            d.ecrit(dossier.filePath(QStringLiteral("accueil-%1.png").arg(QLatin1String(langue.prefixe))));
        }
        Dessin d(QStringLiteral("en"));
        d.clique("ImageAccueilJouer");
        d.valide();
        d.joue(1, { 1, 1, 2, 2 });
        d.joue(2, { 2, 1, 4, 3 });
        d.joue(3, { 1, 3, 2, 5 });
        d.ecrit(dossier.filePath(QStringLiteral("plateau.png")));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "cqsitepicturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
