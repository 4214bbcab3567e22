#include "environment/systemenvironment.h"
#include "game/buildconfig.h"
#include "game/commandline.h"
#include "game/scoring.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

namespace
{

using Action = cq::LigneCommande::Action;

const QString kDefaut = QStringLiteral("http://127.0.0.1:8642");

cq::LigneCommande lit(QStringList arguments)
{
    arguments.prepend(QStringLiteral("/usr/games/CQRoyale"));
    return cq::litLigneCommande(arguments, kDefaut);
}

TEST(LigneCommande, TakesTheServersBaseAddressFromServerOrTheBuildDefault)
{
    struct Cas {
        QStringList arguments;
        const char *serveur;
    };
    const Cas cas[] = {
        { {}, "http://127.0.0.1:8642" },
        { { "--server", "http://scores.example.org:8080" }, "http://scores.example.org:8080" },
        { { "--server=https://example.org/" }, "https://example.org" },
        // A path is a prefix: the game's own "/cqroyale/..." goes after it.
        { { "--server", "http://example.org/jeux/" }, "http://example.org/jeux" },
        { { "--server", "http://[::1]:8642" }, "http://[::1]:8642" },
        { { "--server", "HTTP://Example.ORG" }, "http://example.org" },
        // The last of two addresses counts, as with most programs.
        { { "--server", "http://a.example", "--server", "http://b.example" }, "http://b.example" },
    };
    for (const Cas &c : cas) {
        const cq::LigneCommande ligne = lit(c.arguments);
        EXPECT_EQ(ligne.action, Action::Jouer) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ligne.serveur.toString().toStdString(), c.serveur) << c.arguments.join(u' ').toStdString();
    }
}

TEST(LigneCommande, RefusesUnknownOptionsStrayArgumentsAndMalformedAddresses)
{
    struct Cas {
        QStringList arguments;
        const char *message;
    };
    const Cas cas[] = {
        { { "--bogus" }, "Unknown option 'bogus'" },
        { { "--help-all" }, "Unknown option 'help-all'" },
        { { "partie.ini" }, "unexpected argument 'partie.ini'" },
        { { "--server" }, "Missing value after '--server'" },
        { { "--server", "127.0.0.1:8642" }, "not '127.0.0.1:8642'" },
        { { "--server", "ftp://example.org" }, "not 'ftp://example.org'" },
        { { "--server", "http://" }, "not 'http://'" },
        { { "--server", "http://exa mple.org" }, "not 'http://exa mple.org'" },
        { { "--server", "http://example.org:99999" }, "not 'http://example.org:99999'" },
        // A query or a fragment would end up in the middle of every request.
        { { "--server", "http://example.org/?a=1" }, "not 'http://example.org/?a=1'" },
        { { "--server", "http://example.org/#top" }, "not 'http://example.org/#top'" },
    };
    for (const Cas &c : cas) {
        const cq::LigneCommande ligne = lit(c.arguments);
        EXPECT_EQ(ligne.action, Action::Erreur) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(ligne.texte.startsWith(u"CQRoyale: ")) << ligne.texte.toStdString();
        EXPECT_TRUE(ligne.texte.contains(QLatin1String(c.message))) << ligne.texte.toStdString();
    }
}

TEST(LigneCommande, HelpAndVersionWinOverPlaying)
{
    EXPECT_EQ(lit({ "--version" }).texte, u"Colorquest Royale 1.1\n");
    EXPECT_EQ(lit({ "-v", "--server", "http://example.org" }).action, Action::Version);
    const cq::LigneCommande aide = lit({ "--server", "http://example.org", "--help" });
    EXPECT_EQ(aide.action, Action::Aide);
    EXPECT_TRUE(aide.texte.contains(u"--server <URL>")) << aide.texte.toStdString();
    EXPECT_TRUE(aide.texte.contains(u"--version")) << aide.texte.toStdString();
}

// The command line is read before Qt's application object, which takes its own
// options out only when it is made: they are passed over, their values too.
TEST(LigneCommande, PassesOverQtsOwnOptionsAndTheirValues)
{
    struct Cas {
        QStringList arguments;
        Action action;
        const char *serveur;
    };
    const Cas cas[] = {
        { { "-platform", "offscreen", "--version" }, Action::Version, "" },
        { { "--platform", "offscreen", "-reverse", "--help" }, Action::Aide, "" },
        { { "-style=fusion", "-stylesheet", "jeu.qss", "--server", "http://a.example" }, Action::Jouer,
            "http://a.example" },
        { { "-display", ":1", "-name", "cq", "-qwindowtitle", "Partie", "-session", "1234" }, Action::Jouer,
            "http://127.0.0.1:8642" },
        // A value is Qt's even when it looks like one of ours.
        { { "-title", "--bogus" }, Action::Jouer, "http://127.0.0.1:8642" },
        // Qt takes no "-platform=NAME": neither do we.
        { { "-platform=offscreen" }, Action::Erreur, "" },
        { { "-platforms", "offscreen" }, Action::Erreur, "" },
    };
    for (const Cas &c : cas) {
        const cq::LigneCommande ligne = lit(c.arguments);
        EXPECT_EQ(ligne.action, c.action) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ligne.serveur.toString().toStdString(), c.serveur) << c.arguments.join(u' ').toStdString();
    }
}

TEST(LigneCommande, TheSelfTestPlaysNotAndAnUpdatesNewGameIsToldSo)
{
    EXPECT_EQ(lit({ "--self-test" }).action, Action::AutoTest);
    EXPECT_EQ(
        lit({ "-platform", "xcb", "--self-test", "--server", "http://a.example" }).action, Action::AutoTest);
    const cq::LigneCommande apres = lit({ "--server", "http://a.example", "--after-update" });
    EXPECT_EQ(apres.action, Action::Jouer);
    EXPECT_TRUE(apres.apresMiseAJour);
    EXPECT_FALSE(lit({}).apresMiseAJour);
    // The update's own word is nothing a player needs to read about.
    EXPECT_FALSE(lit({ "--help" }).texte.contains(u"after-update"));
    EXPECT_TRUE(lit({ "--help" }).texte.contains(u"--self-test"));
}

// --solve plays category 1 without holes or repeats at the strong strength
// unless told otherwise; its options mean nothing without it.
TEST(LigneCommande, ReadsTheSolversCategoryOptionsAndStrength)
{
    struct Cas {
        QStringList arguments;
        int nbPions, nbCouleurs, nbRangees;
        cq::CodeOptions options;
        cq::Strength force;
    };
    const Cas cas[] = {
        { { "--solve" }, 4, 6, 10, { true, true }, cq::Strength::Strong },
        { { "--solve", "--repeats" }, 4, 6, 10, { true, false }, cq::Strength::Strong },
        { { "--holes", "--solve", "--category", "3" }, 5, 8, 12, { false, true }, cq::Strength::Strong },
        { { "--solve", "--category=6", "--holes", "--repeats", "--strength", "low" }, 6, 10, 15,
            { false, false }, cq::Strength::Low },
        { { "--strength=medium", "--solve", "--category", "2" }, 4, 8, 10, { true, true },
            cq::Strength::Medium },
        { { "-platform", "offscreen", "--solve", "--category", "5" }, 6, 8, 15, { true, true },
            cq::Strength::Strong },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const cq::LigneCommande ligne = lit(c.arguments);
        ASSERT_EQ(ligne.action, Action::Resoudre) << ligne.texte.toStdString();
        EXPECT_EQ(ligne.resolution.categorie.nbPions, c.nbPions);
        EXPECT_EQ(ligne.resolution.categorie.nbCouleurs, c.nbCouleurs);
        EXPECT_EQ(ligne.resolution.categorie.nbRangees, c.nbRangees);
        EXPECT_EQ(ligne.resolution.options, c.options);
        EXPECT_EQ(ligne.resolution.force, c.force);
    }
    EXPECT_EQ(lit({ "--solve", "--version" }).action, Action::Version);
    EXPECT_TRUE(lit({ "--help" }).texte.contains(u"--solve")) << lit({ "--help" }).texte.toStdString();
}

TEST(LigneCommande, RefusesABadSolverOption)
{
    struct Cas {
        QStringList arguments;
        const char *message;
    };
    const Cas cas[] = {
        { { "--solve", "--category", "0" }, "--category takes a number from 1 to 6, not '0'." },
        { { "--solve", "--category", "7" }, "not '7'" },
        { { "--solve", "--category", "deux" }, "not 'deux'" },
        { { "--solve", "--category", " 2" }, "not ' 2'" },
        { { "--solve", "--category" }, "Missing value after '--category'" },
        { { "--solve", "--strength", "expert" }, "--strength takes low, medium or strong, not 'expert'." },
        { { "--solve", "--strength", "Strong" }, "not 'Strong'" },
        { { "--solve", "--colours", "8" }, "Unknown option 'colours'" },
        { { "--solve", "4" }, "unexpected argument '4'" },
        { { "--category", "2" }, "--category goes with --solve only." },
        { { "--repeats" }, "--repeats goes with --solve only." },
        { { "--holes", "--server", "http://a.example" }, "--holes goes with --solve only." },
        { { "--strength", "low" }, "--strength goes with --solve only." },
    };
    for (const Cas &c : cas) {
        const cq::LigneCommande ligne = lit(c.arguments);
        EXPECT_EQ(ligne.action, Action::Erreur) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(ligne.texte.contains(QLatin1String(c.message))) << ligne.texte.toStdString();
    }
}

TEST(LigneCommande, TheHelpNamesTheProgramAsItWasStarted)
{
    EXPECT_TRUE(lit({ "--help" }).texte.startsWith(u"Usage: /usr/games/CQRoyale [options]\n"))
        << lit({ "--help" }).texte.toStdString();
}

TEST(LigneCommande, TheBuildsDefaultServerIsAWellFormedAddress)
{
    EXPECT_TRUE(cq::adresseDeBase(QString::fromUtf8(cq::kServeurParDefaut)).has_value())
        << cq::kServeurParDefaut;
}

TEST(LigneCommande, TheWindowsEnvironmentCarriesTheAddressGiven)
{
    const cq::LigneCommande ligne = lit({ "--server", "http://scores.example.org:81/prefixe/" });
    const cq::SystemEnvironment env(ligne.serveur);
    EXPECT_EQ(env.adresseServeur(), QUrl(QStringLiteral("http://scores.example.org:81/prefixe")));
}

// The game itself, started the way a player or a script starts it.
struct Sortie {
    int code;
    QString out, err;
};

Sortie lance(
    const QStringList &arguments, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess jeu;
    jeu.setProcessEnvironment(env);
    jeu.start(QStringLiteral(CQ_GAME_EXE), arguments);
    if (!jeu.waitForFinished(30000)) {
        jeu.kill();
        jeu.waitForFinished();
        return { -1, {}, QStringLiteral("did not end") };
    }
    return { jeu.exitStatus() == QProcess::NormalExit ? jeu.exitCode() : -1,
        QString::fromUtf8(jeu.readAllStandardOutput()), QString::fromUtf8(jeu.readAllStandardError()) };
}

TEST(GameProgram, AnswersHelpAndVersionOnStandardOutput)
{
    const Sortie version = lance({ QStringLiteral("--version") });
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, u"Colorquest Royale 1.1\n");
    const Sortie aide = lance({ QStringLiteral("--help") });
    EXPECT_EQ(aide.code, 0) << aide.err.toStdString();
    EXPECT_TRUE(aide.out.contains(u"--server <URL>")) << aide.out.toStdString();
}

TEST(GameProgram, RefusesABadCommandLineWithExitCodeTwoAndAMessage)
{
    const std::pair<QStringList, const char *> cas[] = {
        { { QStringLiteral("--bogus") }, "CQRoyale: Unknown option 'bogus'." },
        { { QStringLiteral("--server"), QStringLiteral("not a url") }, "not 'not a url'." },
    };
    for (const auto &[arguments, message] : cas) {
        const Sortie s = lance(arguments);
        EXPECT_EQ(s.code, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
        EXPECT_TRUE(s.err.contains(QLatin1String(message))) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(u"Try 'CQRoyale --help' for more information.")) << s.err.toStdString();
    }
}

// A terminal without a display: no X11 or Wayland server named, and Qt's
// platform left to its default or set to X11.
QProcessEnvironment sansAffichage(const std::optional<QString> &plateforme)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (plateforme)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), *plateforme);
    return env;
}

// Making the window's application object aborts without a display: what only
// prints and exits never makes it.
TEST(GameProgram, AnswersHelpVersionAndRefusalsWithoutADisplay)
{
    for (const auto &plateforme : { std::optional<QString>(), std::optional(QStringLiteral("xcb")) }) {
        SCOPED_TRACE(plateforme.value_or(QStringLiteral("<unset>")).toStdString());
        const QProcessEnvironment env = sansAffichage(plateforme);
        const Sortie version = lance({ QStringLiteral("--version") }, env);
        EXPECT_EQ(version.code, 0) << version.err.toStdString();
        EXPECT_EQ(version.out, u"Colorquest Royale 1.1\n");
        const Sortie qtEtVersion
            = lance({ QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version") }, env);
        EXPECT_EQ(qtEtVersion.code, 0) << qtEtVersion.err.toStdString();
        EXPECT_EQ(qtEtVersion.out, u"Colorquest Royale 1.1\n");
        const Sortie aide = lance({ QStringLiteral("--help") }, env);
        EXPECT_EQ(aide.code, 0) << aide.err.toStdString();
        EXPECT_TRUE(aide.out.contains(u"--server <URL>")) << aide.out.toStdString();
        const Sortie refus = lance({ QStringLiteral("--bogus") }, env);
        EXPECT_EQ(refus.code, 2) << refus.err.toStdString();
        EXPECT_TRUE(refus.err.contains(u"CQRoyale: Unknown option 'bogus'.")) << refus.err.toStdString();
    }
}

// The solver for a board on the table, as a script or a player at a terminal
// without a display drives it: each guess is read as it comes and answered
// with the lines given for it ("=" the true answer for the hidden code), then
// with the true answer or the end of the input; the window never opens.
struct PartieResolue {
    int code = -1;
    QStringList coups;
    QString erreurs;
};

QByteArray vraieReponse(const QString &coup, const std::vector<int> &secret)
{
    const QStringList valeurs = coup.split(u' ');
    cq::Code c {}, s {};
    for (int i = 0; i < int(secret.size()) && i < int(valeurs.size()); ++i) {
        c[std::size_t(i + 1)] = valeurs[i].toInt();
        s[std::size_t(i + 1)] = secret[std::size_t(i)];
    }
    const cq::Score score = cq::CompteNoirsBlancs(s, c, int(secret.size()));
    return QByteArray::number(score.noirs) + ' ' + QByteArray::number(score.blancs);
}

PartieResolue resoud(
    const QStringList &options, const std::vector<int> &secret, QList<QStringList> reponses, bool ensuiteVrai)
{
    QProcess p;
    // Making the window's application object would abort on this platform.
    p.setProcessEnvironment(sansAffichage(QStringLiteral("xcb")));
    p.start(QStringLiteral(CQ_GAME_EXE), QStringList { QStringLiteral("--solve") } + options);
    PartieResolue r;
    if (!p.waitForStarted())
        return r;
    QByteArray recu;
    for (int attente = 0; p.state() == QProcess::Running && attente < 400;) {
        if (!recu.contains('\n')) {
            if (!p.waitForReadyRead(50))
                ++attente;
            recu += p.readAllStandardOutput();
            continue;
        }
        const qsizetype fin = recu.indexOf('\n');
        const QString coup = QString::fromUtf8(recu.left(fin));
        recu.remove(0, fin + 1);
        r.coups.append(coup);
        if (reponses.isEmpty() && !ensuiteVrai)
            continue;
        const QStringList lignes
            = reponses.isEmpty() ? QStringList { QStringLiteral("=") } : reponses.takeFirst();
        for (const QString &ligne : lignes)
            p.write((ligne == u"=" ? vraieReponse(coup, secret) : ligne.toUtf8()) + '\n');
        if (reponses.isEmpty() && !ensuiteVrai)
            p.closeWriteChannel();
    }
    // Already finished, it has nothing more to wait for.
    if (p.state() != QProcess::NotRunning && !p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.coups += QString::fromUtf8(recu + p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(GameProgram, SolvesACodeHiddenOnABoardOnTheTableWithoutADisplay)
{
    struct Cas {
        QStringList options;
        std::vector<int> secret;
        QList<QStringList> reponses;
        bool ensuiteVrai;
        int code;
        qsizetype coups; // 0: any number
        const char *message;
    };
    const Cas cas[] = {
        { {}, { 6, 5, 4, 3 }, {}, true, 0, 0, "Found in" },
        { { "--category", "6", "--holes", "--repeats", "--strength", "medium" }, { 10, 0, 10, 0, 1, 2 }, {},
            true, 0, 0, "Found in" },
        { { "--repeats", "--strength", "low" }, { 1, 1, 1, 1 }, {}, true, 0, 0, "Found in" },
        // Lines that are no answer, told and passed over: the guess is not printed again.
        { {}, { 6, 5, 4, 3 }, { { "x", "5 0", "3 1", "1 2 3", "=" } }, true, 0, 0, "'3 1' is no answer" },
        // 1 2 3 4, the first guess, has two of 6 5 4 3 in the wrong place.
        { {}, { 6, 5, 4, 3 }, { { " 0\t2 \r" } }, true, 0, 0, "Found in" },
        // With nothing right it leaves 5 and 6 for four pegs that never repeat.
        { {}, { 6, 5, 4, 3 }, { { "0 0" } }, false, 1, 1, "No code gives all these answers" },
        { {}, { 6, 5, 4, 3 }, { { "=" } }, false, 1, 2, "The answers ended" },
        { {}, { 6, 5, 4, 3 }, { {} }, false, 1, 1, "The answers ended" },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const PartieResolue r = resoud(c.options, c.secret, c.reponses, c.ensuiteVrai);
        EXPECT_EQ(r.code, c.code) << r.erreurs.toStdString();
        EXPECT_TRUE(r.erreurs.contains(QLatin1String(c.message))) << r.erreurs.toStdString();
        if (c.coups > 0) {
            EXPECT_EQ(r.coups.size(), c.coups) << r.coups.join(u" / ").toStdString();
        }
        // Standard output holds guesses only, each once, the code last when found.
        QStringList secret;
        for (int v : c.secret)
            secret.append(QString::number(v));
        for (const QString &coup : r.coups)
            EXPECT_EQ(coup.split(u' ').size(), qsizetype(c.secret.size())) << coup.toStdString();
        EXPECT_EQ(QSet<QString>(r.coups.begin(), r.coups.end()).size(), r.coups.size());
        if (c.code == 0) {
            EXPECT_EQ(r.coups.value(r.coups.size() - 1), secret.join(u' '));
        }
    }
}

TEST(GameProgram, RefusesABadSolverOptionWithExitCodeTwo)
{
    const std::pair<QStringList, const char *> cas[] = {
        { { QStringLiteral("--solve"), QStringLiteral("--category"), QStringLiteral("9") }, "not '9'" },
        { { QStringLiteral("--solve"), QStringLiteral("--strength"), QStringLiteral("hard") }, "not 'hard'" },
        { { QStringLiteral("--repeats") }, "--repeats goes with --solve only." },
    };
    for (const auto &[arguments, message] : cas) {
        const Sortie s = lance(arguments, sansAffichage(QStringLiteral("xcb")));
        EXPECT_EQ(s.code, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
        EXPECT_TRUE(s.err.contains(QLatin1String(message))) << s.err.toStdString();
    }
}

// Whether the process has its own handler for the signal yet (Linux).
bool attrapeLeSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &ligne : status.readAll().split('\n')) {
        if (ligne.startsWith("SigCgt:"))
            return (ligne.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// The game copied into a folder of its own, so that its settings land there.
struct JeuCopie {
    JeuCopie() { EXPECT_TRUE(QFile::copy(QStringLiteral(CQ_GAME_EXE), chemin)); }
    QTemporaryDir dossier, config;
    const QString chemin = dossier.filePath(QStringLiteral("CQRoyale"));
};

// Started, and once it watches SIGTERM (its window is up), stopped by it.
void joueEtArrete(
    const QString &jeu, const QStringList &arguments, const QProcessEnvironment &env, int signal)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(jeu, arguments);
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 300 && !attrapeLeSignal(p.processId(), signal); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(attrapeLeSignal(p.processId(), signal))
        << "the game never watched signal " << signal << ": " << p.readAllStandardError().toStdString();
    ::kill(pid_t(p.processId()), signal);
    ASSERT_TRUE(p.waitForFinished(20000)) << signal;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << signal;
    EXPECT_EQ(p.exitCode(), 0) << signal;
}

// Qt's own options still reach Qt: told to draw offscreen, the game plays
// without a display.
TEST(GameProgram, PlaysWithQtsOwnOptionsWithoutADisplay)
{
    JeuCopie jeu;
    QProcessEnvironment env = sansAffichage(QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), jeu.config.path());
    joueEtArrete(jeu.chemin,
        { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
            QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--server"),
            QStringLiteral("http://127.0.0.1:1") },
        env, SIGTERM);
    EXPECT_TRUE(QFile::exists(jeu.dossier.filePath(QStringLiteral("Colorquest.ini"))));
}

// What an update asks of a new executable before it takes the game's place:
// it starts without a display or a window, touches no settings, and says so
// by its exit code.
TEST(GameProgram, PassesItsSelfTestWithoutADisplayAndWritesNothing)
{
    JeuCopie jeu;
    QProcessEnvironment env = sansAffichage(QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), jeu.config.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), jeu.config.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(jeu.chemin, { QStringLiteral("--self-test") });
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(QDir(jeu.dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("CQRoyale") });
    EXPECT_EQ(QDir(jeu.config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {});
}

// Started by an older game's update: once its window is up it says so on its
// standard output, where that game waits for it, and leaves the old executable
// for that game to delete or to take back.
TEST(GameProgram, ReportsItsStartWhenAnUpdateStartedIt)
{
    JeuCopie jeu;
    QFile ancien(jeu.dossier.filePath(QStringLiteral("CQRoyaleOld")));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("the older game");
    ancien.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), jeu.config.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(jeu.chemin,
        { QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:1"),
            QStringLiteral("--after-update") });
    ASSERT_TRUE(p.waitForStarted());
    QByteArray sortie;
    for (int i = 0; i < 300 && !sortie.contains('\n'); ++i) {
        p.waitForReadyRead(50);
        sortie += p.readAllStandardOutput();
    }
    EXPECT_EQ(sortie, "cqroyale-started\n");
    EXPECT_TRUE(ancien.exists());
    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
}

// A session that ends sends SIGTERM, Ctrl+C in a terminal SIGINT, a terminal
// that closes SIGHUP: each closes the window as the player would, so the
// settings are written.
TEST(GameProgram, ClosesItsWindowAndKeepsItsSettingsWhenStoppedBySignal)
{
    for (const int signal : { SIGTERM, SIGINT, SIGHUP }) {
        JeuCopie jeu;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), jeu.config.path());
        joueEtArrete(jeu.chemin, {}, env, signal);
        EXPECT_TRUE(QFile::exists(jeu.dossier.filePath(QStringLiteral("Colorquest.ini")))) << signal;
        EXPECT_EQ(QDir(jeu.config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {});
    }
}

} // namespace
