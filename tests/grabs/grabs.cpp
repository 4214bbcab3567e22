// Screen grabs of the real window, offscreen, in the test world: every page,
// panel, message and dialog, in each language and at two sizes, and the log
// of the sounds of a scripted session. A run compares with an earlier one
// pixel by pixel, so a change of the window's code that shows anything
// different to the player is seen at once.
//
//     cq_grabs OUTDIR                   writes OUTDIR/<lang>-<size>-<screen>.png and OUTDIR/sounds.txt
//     cq_grabs --compare REFDIR NEWDIR  exit 0 only when every file is the same
//
// The window is driven as the player drives it: clicks on controls found by
// their name, or by their tag within a panel found by name, menu items found
// through the menu bar, keys. What must reach into the window itself stays in
// the few lines of the section just below.
#include "tests/game/testenvironment.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace cq::test
{

namespace
{

    // --- What the driver asks of the window's own class: its making, the
    // clock's tick (the real timer is not waited for: the clock's caption is
    // brought up to the test clock after every action), and the end of the
    // computer's delay before its next row.
    using Fenetre = TfrmMain;
    std::unique_ptr<QMainWindow> creeFenetre(TestEnvironment &env)
    {
        env.redemarre();
        auto w = std::make_unique<Fenetre>(env);
        w->show();
        return w;
    }
    void tic(QMainWindow *w)
    {
        if (auto *f = dynamic_cast<Fenetre *>(w))
            f->session().TimerCompteurTimer();
    }
    void rangeeOrdinateur(QMainWindow *w)
    {
        if (auto *f = dynamic_cast<Fenetre *>(w)) {
            f->timerOrdinateur()->stop();
            f->OrdinateurJoueRangee();
        }
    }
    // --- end of what reaches into the window.

    const char *const kLangues[] = { "EN", "DE", "ES", "FR", "IT" };
    const QSize kTailles[] = { QSize(900, 700), QSize(1260, 960) };
    // The code drawn for every game: 1 2 3 4 (5 and 6 for the larger categories).
    const std::deque<int> kCode = { 0, 1, 2, 3, 4, 5 };
    // The display menu's items of the computer's game, after the game's own
    // three, the records, the peg marks, the hint and a separator.
    constexpr int kMenuOrdinateur = 7;
    constexpr int kMenuClesJoueur = 11;
    // The pegs of a row in each category of the game choice panel.
    const int kPions[] = { 4, 4, 5, 5, 6, 6 };

    class Pilote
    {
    public:
        explicit Pilote(const QString &langue, const QByteArray &ini = {})
        {
            env.langue = langue;
            env.random.values = kCode;
            if (!ini.isEmpty()) {
                QFile f(env.cheminIni());
                if (!f.open(QIODevice::WriteOnly))
                    throw std::runtime_error("cannot write the settings");
                f.write(ini);
            }
        }
        ~Pilote()
        {
            if (w) {
                w->close();
                w.reset();
            }
            QCoreApplication::processEvents();
        }
        // The window, with the start's version request answered (or not).
        void ouvre(const QByteArray &reponseVersion = {})
        {
            w = creeFenetre(env);
            if (reponseVersion.isEmpty())
                env.sansReponse();
            else
                env.repond(reponseVersion);
            pose();
        }
        // The client area exactly this size.
        void client(QSize taille)
        {
            for (int i = 0; i < 2; ++i) {
                const QSize ecart = w->size() - w->centralWidget()->size();
                w->resize(taille + ecart);
                QCoreApplication::sendPostedEvents();
            }
            if (w->centralWidget()->size() != taille)
                throw std::runtime_error("the client area would not take its size");
            // The sharper board picture comes once a resize has settled.
            QTest::qWait(250);
            pose();
        }
        // Lets what the last action queued run, and the clock show the test clock.
        void pose()
        {
            tic(w.get());
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            tic(w.get());
        }

        QWidget *nomme(const char *nom) const
        {
            auto *c = w->findChild<QWidget *>(QLatin1String(nom));
            if (!c)
                throw std::runtime_error(std::string("no control ") + nom);
            return c;
        }
        bool visible(const char *nom) const { return nomme(nom)->isVisible(); }
        // A piece of a panel by its tag: the unnamed ones are the runtime rows.
        Control *parTag(const char *panneau, int tag, bool sansNom = false) const
        {
            for (Control *c : enfants(nomme(panneau)))
                if (c->tag() == tag && (!sansNom || c->name().isEmpty()) && qobject_cast<ImageControl *>(c))
                    return c;
            throw std::runtime_error("no piece " + std::to_string(tag) + " in " + panneau);
        }
        void clique(QWidget *c)
        {
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(2, 2));
            pose();
        }
        void clique(const char *nom) { clique(nomme(nom)); }
        // The computer's delay between its rows is over.
        void rangeeOrdinateur()
        {
            test::rangeeOrdinateur(w.get());
            pose();
        }
        // The control column's buttons: 1 validate, 2 play/stop, 3 options, 4 size, 5 home.
        void colonne(int tag) { clique(parTag("PnlControles", tag)); }
        void menu(const char *nom, int index)
        {
            auto *m = w->menuBar()->findChild<QMenu *>(QLatin1String(nom));
            if (!m)
                throw std::runtime_error(std::string("no menu ") + nom);
            // What the menu's opening does, then its item.
            emit m->aboutToShow();
            m->actions().at(index)->trigger();
            pose();
        }
        // A whole try on row `rangee`, colour by colour from the palette.
        void joue(int rangee, std::initializer_list<int> couleurs)
        {
            int col = 1;
            for (int c : couleurs)
                place(rangee, col++, c);
        }
        // The first `nombre` colours of the list.
        void joue(int rangee, const std::vector<int> &couleurs, int nombre)
        {
            for (int col = 1; col <= nombre; ++col)
                place(rangee, col, couleurs.at(std::size_t(col - 1)));
        }
        void place(int rangee, int colonne, int couleur)
        {
            clique(piece(QStringLiteral("P%1").arg(couleur), true));
            clique(piece(QStringLiteral("P%1").arg(10 * rangee + colonne)));
        }
        Control *piece(const QString &nom, bool palette = false) const
        {
            Control *c = trouveParNom(nomme("PnlPlateau"), nom);
            if (palette && (!c || !c->isVisible())) {
                if (Control *bande = trouveParNom(nomme("PnlPionsJoueur"), nom))
                    c = bande;
            }
            if (!c)
                throw std::runtime_error("no piece " + nom.toStdString());
            return c;
        }
        // The game choice panel: a category's hole, then OK.
        void categorie(int n)
        {
            colonne(4);
            clique(parTag("PnlChoixJeu", n, true));
            clique("ImageBtnOK2");
        }
        QDialog *dialogue() const
        {
            QCoreApplication::processEvents();
            for (QDialog *d : w->findChildren<QDialog *>())
                if (d->isVisible())
                    return d;
            return nullptr;
        }
        // A drag of the scroll bar's thumb, held down.
        void tirePouce(int dy)
        {
            QWidget *pouce = nomme("ShapeScrollBar");
            const QPoint depart(pouce->width() / 2, pouce->height() / 2);
            QTest::mousePress(pouce, Qt::LeftButton, {}, depart);
            const QPoint arrivee = depart + QPoint(0, dy);
            QMouseEvent move(QEvent::MouseMove, arrivee, pouce->mapToGlobal(arrivee), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pouce, &move);
            pose();
        }
        void lachePouce(int dy)
        {
            QWidget *pouce = nomme("ShapeScrollBar");
            QTest::mouseRelease(
                pouce, Qt::LeftButton, {}, QPoint(pouce->width() / 2, pouce->height() / 2 + dy));
            pose();
        }

        TestEnvironment env;
        std::unique_ptr<QMainWindow> w;
    };

    class Grabs
    {
    public:
        explicit Grabs(const QString &dossier)
            : m_dossier(dossier)
        {
        }
        void prefixe(const QString &p) { m_prefixe = p; }
        void ecrit(QWidget *widget, const QString &ecran)
        {
            if (!widget)
                throw std::runtime_error("nothing to grab for " + ecran.toStdString());
            const QString nom = m_prefixe + QLatin1Char('-') + ecran + QStringLiteral(".png");
            if (!widget->grab().toImage().save(QDir(m_dossier).filePath(nom)))
                throw std::runtime_error("cannot write " + nom.toStdString());
            ++m_nombre;
        }
        int nombre() const { return m_nombre; }

    private:
        QString m_dossier, m_prefixe;
        int m_nombre = 0;
    };

    // Every screen of one language at one size.
    void grabsLangueTaille(Grabs &g, const QString &langue, QSize taille)
    {
        g.prefixe(QStringLiteral("%1-%2x%3").arg(langue.toLower()).arg(taille.width()).arg(taille.height()));
        {
            Pilote p(langue);
            p.ouvre();
            p.client(taille);
            g.ecrit(p.w.get(), QStringLiteral("home"));
            p.clique("ImageAccueilOptions");
            g.ecrit(p.w.get(), QStringLiteral("language"));
            p.clique("ImageBtnOK4");
            p.clique("ImageAccueilAide");
            g.ecrit(p.w.get(), QStringLiteral("help-home"));
            p.clique("ImageBtnOK");
            p.menu("Aide1", 1);
            g.ecrit(p.w.get(), QStringLiteral("about"));
            p.clique("ImageBtnOK5");

            p.clique("ImageAccueilJouer");
            g.ecrit(p.w.get(), QStringLiteral("board-nogame"));
            p.colonne(4);
            g.ecrit(p.w.get(), QStringLiteral("gamechoice"));
            p.clique("ImageBtnOK2");
            p.colonne(3);
            g.ecrit(p.w.get(), QStringLiteral("options"));
            p.clique("ImageBtnOK3");

            // The board of each category: two rows played, a cell of the third filled.
            for (int n = 1; n <= 6; ++n) {
                p.categorie(n);
                p.env.random.values = kCode;
                p.colonne(1);
                p.joue(1, std::vector<int> { 1, 1, 2, 2, 3, 3 }, kPions[n - 1]);
                p.colonne(1);
                p.env.avance(37);
                p.joue(2, std::vector<int> { 2, 1, 4, 3, 6, 5 }, kPions[n - 1]);
                p.colonne(1);
                p.place(3, 2, 5);
                g.ecrit(p.w.get(), QStringLiteral("board-cat%1").arg(n));
                if (p.visible("PnlScrollBar")) {
                    p.tirePouce(-60);
                    g.ecrit(p.w.get(), QStringLiteral("board-cat%1-scrolling").arg(n));
                    p.lachePouce(-60);
                }
                if (n == 6) {
                    // The questions of a running game, each cancelled.
                    p.colonne(4);
                    g.ecrit(p.w.get(), QStringLiteral("message-changegame"));
                    p.clique("ImageBtnAnnuler");
                    p.colonne(2);
                    g.ecrit(p.w.get(), QStringLiteral("message-giveup"));
                    p.clique("ImageBtnAnnuler");
                    p.menu("Affichage1", 2);
                    g.ecrit(p.w.get(), QStringLiteral("message-bestgames"));
                    p.clique("ImageBtnAnnuler");
                    p.menu("Aide1", 0);
                    g.ecrit(p.w.get(), QStringLiteral("help-game"));
                    p.clique("ImageBtnOK");
                    g.ecrit(p.w.get(), QStringLiteral("board-aftergamehelp"));
                }
                // Given up, for the next category.
                p.colonne(2);
                p.clique("ImageBtnValider");
            }

            // Won in the first category, then its score dialog.
            p.categorie(1);
            p.env.random.values = kCode;
            p.colonne(1);
            p.joue(1, { 1, 1, 1, 1 });
            p.colonne(1);
            p.env.avance(125);
            p.joue(2, { 1, 2, 3, 4 });
            p.colonne(1);
            g.ecrit(p.w.get(), QStringLiteral("message-won"));
            p.clique("ImageBtnValider");
            p.env.repond("tempsvide");
            g.ecrit(p.dialogue(), QStringLiteral("dialog-score"));
            QTest::keyClick(p.dialogue(), Qt::Key_Escape);
            p.pose();

            // Lost: a wrong try on every row.
            p.env.random.values = kCode;
            p.colonne(1);
            for (int rangee = 1; rangee <= 20 && !p.visible("PnlMessage"); ++rangee) {
                p.env.avance(11);
                p.joue(rangee, { 5, 6, 1, 2 });
                p.colonne(1);
            }
            g.ecrit(p.w.get(), QStringLiteral("message-lost"));
            p.clique("ImageBtnValider");
            g.ecrit(p.w.get(), QStringLiteral("board-lost"));

            // The best games, with a reply.
            p.menu("Affichage1", 2);
            p.env.repond(
                "<p>meilleurscoretrouve pseudo=Zoe<br>email=z***@b.c<br>date=2026-12-13<br>temps=3725"
                "<br>nbcoups=7<br>partie=\n</p>");
            g.ecrit(p.dialogue(), QStringLiteral("dialog-bestgames"));
            p.dialogue()->close();
            p.pose();

            // The computer breaks red, orange, green, blue in the first
            // category, the player giving its key pegs: an impossible answer
            // first (three blacks and a white), then the true ones.
            p.menu("Affichage1", kMenuClesJoueur);
            p.menu("Affichage1", kMenuOrdinateur);
            int position = 1;
            for (int couleur : { 1, 2, 4, 5 }) {
                p.clique(p.piece(QStringLiteral("P%1").arg(couleur), true));
                p.clique(p.piece(QStringLiteral("P%1").arg(160 + position++)));
            }
            g.ecrit(p.w.get(), QStringLiteral("computer-code"));
            p.colonne(1);
            p.rangeeOrdinateur();
            const auto cle = [&p](int rangee, int place, int clics) {
                for (int i = 0; i < clics; ++i)
                    p.clique(p.piece(QStringLiteral("P%1").arg(1000 * rangee + place)));
            };
            cle(1, 1, 1);
            cle(1, 2, 1);
            cle(1, 3, 1);
            cle(1, 4, 2);
            g.ecrit(p.w.get(), QStringLiteral("computer-answer"));
            p.colonne(1);
            g.ecrit(p.w.get(), QStringLiteral("message-impossibleanswer"));
            p.clique("ImageBtnValider");
            cle(1, 3, 1);
            cle(1, 4, 1);
            p.colonne(1);
            p.rangeeOrdinateur();
            for (int place = 1; place <= 4; ++place)
                cle(2, place, 1);
            p.colonne(1);
            g.ecrit(p.w.get(), QStringLiteral("message-computerwon"));
            p.clique("ImageBtnValider");
            g.ecrit(p.w.get(), QStringLiteral("board-computerwon"));
        }
        {
            // A newer version on the server: its menu, then the download dialog.
            Pilote p(langue);
            const QString exe = p.env.cheminExecutable();
            QFile f(exe);
            if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\necho old game\n") < 0)
                throw std::runtime_error("cannot write the game's stand-in");
            f.close();
            QFile::setPermissions(
                exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            p.env.clePublique = QByteArray(32, '\x01');
            p.ouvre("version:1.2\r\n");
            p.client(taille);
            g.ecrit(p.w.get(), QStringLiteral("home-newversion"));
            p.menu("Nouvelleversion1", 0);
            g.ecrit(p.dialogue(), QStringLiteral("dialog-download"));
            p.dialogue()->close();
            p.pose();
        }
    }

    // The sounds of a scripted session, sound on: panel clicks, a game won, a
    // game lost, a game given up.
    QStringList sons()
    {
        Pilote p(QStringLiteral("EN"), "[Options Jeu]\nSansSon=0\n");
        p.ouvre();
        p.client(kTailles[0]);
        p.clique("ImageAccueilOptions");
        p.clique(p.parTag("PnlLanguage", 4, true));
        p.clique(p.parTag("PnlLanguage", 1, true));
        // A click beside the open panel: the error sound, and its OK button
        // blinks a while on its own timer, which is let run out.
        p.clique(p.w->centralWidget());
        QTest::qWait(800);
        p.clique("ImageBtnOK4");
        p.clique("ImageAccueilAide");
        p.clique("ImageBtnOK");
        p.clique("ImageAccueilJouer");
        p.colonne(3);
        p.clique("ImageBtnOK3");
        p.categorie(1);

        p.env.random.values = kCode;
        p.colonne(1);
        p.joue(1, { 1, 1, 2, 2 });
        p.colonne(1);
        p.env.avance(20);
        p.joue(2, { 1, 2, 3, 4 });
        p.colonne(1);
        p.clique("ImageBtnValider");
        p.env.sansReponse();
        p.pose();

        p.env.random.values = kCode;
        p.colonne(1);
        for (int rangee = 1; rangee <= 20 && !p.visible("PnlMessage"); ++rangee) {
            p.env.avance(3);
            p.joue(rangee, { 5, 6, 1, 2 });
            p.colonne(1);
        }
        p.clique("ImageBtnValider");

        p.env.random.values = kCode;
        p.colonne(1);
        p.joue(1, { 2, 2, 2, 2 });
        p.colonne(1);
        p.colonne(2);
        p.clique("ImageBtnValider");
        p.colonne(5);

        QStringList lignes;
        for (const SonJoue &s : p.env.sons_.joues)
            lignes << QStringLiteral("%1 %2").arg(s.nom).arg(s.ms);
        return lignes;
    }

    int produit(const QString &dossier)
    {
        if (!QDir().mkpath(dossier)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(dossier));
            return 2;
        }
        QElapsedTimer chrono;
        chrono.start();
        Grabs g(dossier);
        for (const char *langue : kLangues)
            for (const QSize &taille : kTailles)
                grabsLangueTaille(g, QString::fromLatin1(langue), taille);
        QFile f(QDir(dossier).filePath(QStringLiteral("sounds.txt")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
            return 2;
        const QStringList lignes = sons();
        QTextStream(&f) << lignes.join(QLatin1Char('\n')) << '\n';
        std::printf("%d screens and %lld sounds in %s (%.1f s)\n", g.nombre(),
            static_cast<long long>(lignes.size()), qPrintable(dossier), double(chrono.elapsed()) / 1000.0);
        return 0;
    }

    QStringList lignesDe(const QString &chemin)
    {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }

    int compare(const QString &ref, const QString &nouveau)
    {
        const QStringList filtre { QStringLiteral("*.png") };
        QStringList noms = QDir(ref).entryList(filtre, QDir::Files);
        for (const QString &n : QDir(nouveau).entryList(filtre, QDir::Files))
            if (!noms.contains(n))
                noms << n;
        noms.sort();
        int differents = 0;
        for (const QString &n : noms) {
            const QString a = QDir(ref).filePath(n), b = QDir(nouveau).filePath(n);
            if (!QFile::exists(a) || !QFile::exists(b)) {
                std::printf(
                    "%s: missing in %s\n", qPrintable(n), qPrintable(QFile::exists(a) ? nouveau : ref));
                ++differents;
                continue;
            }
            const QImage ia = QImage(a).convertToFormat(QImage::Format_ARGB32);
            const QImage ib = QImage(b).convertToFormat(QImage::Format_ARGB32);
            if (ia.size() != ib.size()) {
                std::printf("%s: size %dx%d, now %dx%d\n", qPrintable(n), ia.width(), ia.height(), ib.width(),
                    ib.height());
                ++differents;
                continue;
            }
            long long pixels = 0;
            for (int y = 0; y < ia.height(); ++y) {
                const auto *la = reinterpret_cast<const QRgb *>(ia.constScanLine(y));
                const auto *lb = reinterpret_cast<const QRgb *>(ib.constScanLine(y));
                for (int x = 0; x < ia.width(); ++x)
                    pixels += la[x] != lb[x];
            }
            std::printf("%s: %lld\n", qPrintable(n), pixels);
            differents += pixels != 0;
        }
        const QStringList sa = lignesDe(QDir(ref).filePath(QStringLiteral("sounds.txt")));
        const QStringList sb = lignesDe(QDir(nouveau).filePath(QStringLiteral("sounds.txt")));
        int lignesDifferentes = 0;
        for (qsizetype i = 0; i < std::max(sa.size(), sb.size()); ++i) {
            const QString a = sa.value(i, QStringLiteral("<none>")),
                          b = sb.value(i, QStringLiteral("<none>"));
            if (a != b) {
                std::printf("sounds.txt line %lld: %s, now %s\n", static_cast<long long>(i + 1),
                    qPrintable(a), qPrintable(b));
                ++lignesDifferentes;
            }
        }
        if (sa.isEmpty() || sb.isEmpty()) {
            std::printf("sounds.txt: missing\n");
            ++lignesDifferentes;
        }
        std::printf("%lld files, %d differ; sounds.txt: %d lines differ\n",
            static_cast<long long>(noms.size()), differents, lignesDifferentes);
        return differents == 0 && lignesDifferentes == 0 ? 0 : 1;
    }

} // namespace

} // namespace cq::test

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A text cursor that blinks on a clock of its own would show in one
    // grab and not the next.
    QApplication::setCursorFlashTime(0);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--compare"))
        return cq::test::compare(args[1], args[2]);
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) {
        try {
            return cq::test::produit(args[0]);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "cq_grabs: %s\n", e.what());
            return 2;
        }
    }
    std::fprintf(stderr, "usage: cq_grabs OUTDIR\n       cq_grabs --compare REFDIR NEWDIR\n");
    return 2;
}
