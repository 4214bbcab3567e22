// The update from the player's side: the menu the version reply shows, and
// the download dialog against a small local server, with a throwaway key.
#include "online/fichiersmiseajour.h"
#include "online/signaturemiseajour.h"
#include "tests/game/windowfixture.h"
#include "tests/online/printers.h"
#include "tests/online/serveurtest.h"
#include "window/formtele.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

namespace cq::test
{

namespace
{

    const QByteArray kCheminExe = "/cqroyale/telechargement/CQRoyale.exe";
    const QByteArray kCheminSig = "/cqroyale/telechargement/CQRoyale.exe.sig";
    const QString kInterrompu = QStringLiteral("Download interrupted.");
    const QString kErreurTele = QStringLiteral("The file could not be downloaded.");
    const QString kErreurOuverture = QStringLiteral("The file could not be opened.");
    const QString kEchec = QStringLiteral("La mise à jour a échoué.\nVeuillez recommencer.");

    // Small programs standing for builds of the game: each answers the
    // self-test and its first start in its own way.
    QByteArray programme(const char *script)
    {
        // The padding makes the body big enough to come in many pieces.
        return QByteArray("#!/bin/sh\n") + script + "\n# " + QByteArray(200000, 'x') + "\n";
    }
    const QByteArray kAncien = "#!/bin/sh\necho old game\n";
    const char kRapporte[] = "[ \"$1\" = --self-test ] && exit 0\n"
                             "printf '%s\\n' \"$@\" > arguments-recus\n"
                             "echo cqroyale-started";

    // The statement of a body, as the operator's signing command writes it.
    QByteArray declaration(const QByteArray &corps, const QString &version, const QByteArray &cleSecrete,
        const QDateTime &expiration, const QString &systeme = systemePropre())
    {
        return signeDeclaration({ version, systeme, corps.size(),
                                    QCryptographicHash::hash(corps, QCryptographicHash::Sha256), expiration },
            cleSecrete);
    }

} // namespace

class UpdateWindow : public WindowTest
{
protected:
    void SetUp() override
    {
        ecritProgramme(QStringLiteral("CQRoyale"), kAncien);
        env.serveur = serveur.adresse();
        env.clePublique = cles.publique;
        publie(kNouveau, QStringLiteral("1.2"));
    }
    void publie(const QByteArray &corps, const QString &version)
    {
        serveur.pages[kCheminExe] = { corps };
        serveur.pages[kCheminSig] = { declaration(corps, version, cles.secrete, expiration()) };
    }
    QDateTime expiration() const { return env.horloge.addDays(30); }
    // The game, with the server's version reply read.
    void demarre(const QByteArray &reponseVersion = "version:1.2\r\n")
    {
        ouvre();
        env.repond(reponseVersion);
    }
    void ecritFichier(const QString &nom, const QByteArray &contenu)
    {
        QFile f(env.dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    void ecritProgramme(const QString &nom, const QByteArray &contenu)
    {
        ecritFichier(nom, contenu);
        QFile::setPermissions(env.dossier.filePath(nom),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QByteArray litFichier(const QString &nom) const
    {
        QFile f(env.dossier.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    bool existe(const QString &nom) const { return QFile::exists(env.dossier.filePath(nom)); }
    // What the game's name holds, and what it says when run.
    std::pair<QByteArray, QByteArray> jeu(const QString &nom = QStringLiteral("CQRoyale")) const
    {
        QProcess p;
        p.start(env.dossier.filePath(nom), {});
        p.waitForFinished(5000);
        return { litFichier(nom), p.readAllStandardOutput() };
    }
    // The original game in its place and runnable, nothing of the download
    // beside it, and no new game ever started (its self-test aside).
    void jeuIntact() const
    {
        EXPECT_EQ(jeu(), (std::pair { kAncien, QByteArray("old game\n") }));
        QStringList autres = QDir(env.dossier.path())
                                 .entryList({ QStringLiteral("CQRoyale*") }, QDir::AllEntries | QDir::System);
        autres.removeAll(QStringLiteral("CQRoyale"));
        autres.removeAll(QStringLiteral("CQRoyale-extra.ini"));
        EXPECT_EQ(autres, QStringList());
        EXPECT_EQ(jeuxDemarres(), 0);
    }
    int jeuxDemarres() const
    {
        return int(std::count_if(env.programmesLances.begin(), env.programmesLances.end(),
            [](const auto &p) { return p.arguments != QStringList { QStringLiteral("--self-test") }; }));
    }

    TFormTele *ouvreDialogue()
    {
        if (!w)
            demarre();
        w->menu().action(CommandeMenu::Telecharger)->trigger();
        return dialogue();
    }
    // The dialog opens once the step that asked for it has ended.
    TFormTele *dialogue() const
    {
        (void)QTest::qWaitFor([this] { return w->findChild<TFormTele *>() != nullptr; }, 300);
        return w->findChild<TFormTele *>();
    }
    // Clicks the button and waits until the attempt is over: the dialog
    // gone with the window, a message shown, or the dialog back at rest (not
    // hidden while the new game starts).
    void telecharge(TFormTele *d)
    {
        QPointer<TFormTele> dialogue(d);
        d->BtnTele->click();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !dialogue || message() || (!dialogue->TeleEnCours && dialogue->isVisible()); },
            10000))
            << "the attempt did not end";
    }
    QMessageBox *message() const
    {
        for (QMessageBox *b : w->findChildren<QMessageBox *>())
            if (b->isVisible())
                return b;
        return nullptr;
    }
    // The texts of the message boxes shown, each closed in turn.
    QStringList messages()
    {
        QStringList textes;
        while (QMessageBox *b = message()) {
            textes.append(b->text());
            b->accept();
            QCoreApplication::processEvents();
        }
        return textes;
    }

    const QByteArray kNouveau = programme(kRapporte);
    PaireDeCles cles = genereCles();
    ServeurTest serveur;
};

TEST_F(UpdateWindow, AVerifiedDownloadThatStartsReplacesTheGameAndClosesTheWindow)
{
    for (const bool tailleAnnoncee : { true, false }) {
        SCOPED_TRACE(tailleAnnoncee ? "size announced" : "no size announced");
        SetUp();
        env.disque = {};
        env.programmesLances.clear();
        env.argumentsJeu = { QStringLiteral("--server"), serveur.adresse().toString() };
        serveur.demandes.clear();
        serveur.pages[kCheminExe].tailleAnnoncee = tailleAnnoncee;
        ecritIni("[Parametres Jeu]\nIndexJeu=3\n");
        demarre();
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        telecharge(d);
        EXPECT_EQ(messages(), QStringList());
        EXPECT_FALSE(w->isVisible());
        // The statement first, then the executable it names.
        EXPECT_EQ(serveur.demandes, (QList<QByteArray> { kCheminSig, kCheminExe }));
        // The download proved it starts, then the new game started with this
        // one's server and the word to report.
        const std::chrono::milliseconds dixSecondes(10000), vingtSecondes(20000);
        ASSERT_EQ(env.programmesLances.size(), 2u);
        EXPECT_EQ(env.programmesLances[0].chemin, env.dossier.filePath(QStringLiteral("CQRoyaleNew")));
        EXPECT_EQ(env.programmesLances[0].arguments, QStringList { QStringLiteral("--self-test") });
        EXPECT_EQ(env.programmesLances[0].limite, dixSecondes);
        EXPECT_EQ(env.programmesLances[1].chemin, env.dossier.filePath(QStringLiteral("CQRoyale")));
        EXPECT_EQ(env.programmesLances[1].arguments, env.argumentsJeu + QStringList { "--after-update" });
        EXPECT_EQ(env.programmesLances[1].limite, vingtSecondes);
        // Let go first: holding it, the new game would only bring this one to the front.
        ASSERT_FALSE(env.settingsReservesAuDemarrage.empty());
        EXPECT_FALSE(env.settingsReservesAuDemarrage.back());
        EXPECT_EQ(litFichier(QStringLiteral("arguments-recus")),
            "--server\n" + serveur.adresse().toString().toUtf8() + "\n--after-update\n");
        EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), kNouveau);
        // The old executable went once the new game had reported.
        EXPECT_FALSE(existe(QStringLiteral("CQRoyaleOld")));
        EXPECT_FALSE(existe(QStringLiteral("CQRoyaleNew")));
        // For the player alone, made so through the file still open.
        EXPECT_EQ(QFile::permissions(env.dossier.filePath(QStringLiteral("CQRoyale")))
                & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Written before the new program started: it finds the category.
        EXPECT_TRUE(litIni().contains("IndexJeu=3"));
        ferme();
    }
}

// A validly signed download that is no program for this system, or fails its
// self-test, or hangs in it, is never put in place.
TEST_F(UpdateWindow, ADownloadThatFailsItsSelfTestIsNeverPutInPlace)
{
    const struct {
        const char *cas;
        QByteArray corps;
    } cas[] = {
        { "no program at all", QByteArray("new game ") + QByteArray(200000, 'x') },
        { "a program for another system",
            QByteArray("\x7f"
                       "ELF\x02\x01\x01",
                7)
                + QByteArray(200000, '\xb7') },
        { "a self-test that fails", programme("exit 1") },
        { "a self-test that crashes", programme("kill -SEGV $$") },
        { "a self-test that never ends", programme("sleep 5") },
    };
    env.limiteProgrammes = std::chrono::milliseconds(500);
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        env.programmesLances.clear();
        publie(c.corps, QStringLiteral("1.2"));
        demarre();
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        telecharge(d);
        EXPECT_EQ(messages(), QStringList { kErreurOuverture });
        EXPECT_EQ(d->StatusBar->text(), kInterrompu);
        EXPECT_EQ(env.programmesLances.size(), 1u);
        jeuIntact();
        EXPECT_TRUE(w->isVisible());
        ferme();
    }
}

// The new game passed its self-test but does not start: the old one, hidden
// meanwhile, stops it, takes its place and its settings back and says so.
TEST_F(UpdateWindow, ANewGameThatDoesNotReportItsStartIsReplacedByTheOldOne)
{
    const struct {
        const char *cas;
        const char *script;
    } cas[] = {
        { "it fails at its first start, after spoiling the settings",
            "[ \"$1\" = --self-test ] && exit 0\necho '[Parametres Jeu]' > Colorquest.ini\nexit 3" },
        { "it says nothing", "[ \"$1\" = --self-test ] && exit 0\nsleep 5" },
        { "it says something else and ends", "[ \"$1\" = --self-test ] && exit 0\necho hello" },
    };
    env.limiteProgrammes = std::chrono::milliseconds(500);
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        env.programmesLances.clear();
        publie(programme(c.script), QStringLiteral("1.2"));
        ecritIni("[Parametres Jeu]\nIndexJeu=3\n");
        demarre();
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        telecharge(d);
        EXPECT_EQ(messages(), QStringList { kErreurOuverture });
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->BtnTele->text(), QStringLiteral("Download"));
        EXPECT_EQ(jeuxDemarres(), 1);
        env.programmesLances.clear();
        jeuIntact();
        EXPECT_TRUE(litIni().contains("IndexJeu=3")) << litIni().toStdString();
        ferme();
    }
}

// The new program finds the settings file free, or it would bring the old
// game to the front and leave; when it does not start, the game takes the
// file back and plays on.
TEST_F(UpdateWindow, TheNewProgramStartsOnASettingsFileTheGameLetGo)
{
    env.limiteProgrammes = std::chrono::milliseconds(500);
    publie(programme("[ \"$1\" = --self-test ] && exit 0\nexit 3"), QStringLiteral("1.2"));
    TFormTele *d = ouvreDialogue();
    ASSERT_TRUE(d);
    telecharge(d);
    EXPECT_EQ(messages(), QStringList { kErreurOuverture });
    // Held through the self-test, which writes nothing; let go for the new game.
    EXPECT_EQ(env.settingsReservesAuDemarrage, (std::vector<bool> { true, false }));
    EXPECT_TRUE(env.settingsReserves);
    EXPECT_EQ(env.reservations, 1);
    EXPECT_TRUE(w->isVisible());
    // And its close writes and lets go as ever.
    ferme();
    EXPECT_FALSE(env.settingsReserves);
}

TEST_F(UpdateWindow, ADownloadThatFailsItsChecksLeavesTheGameUntouched)
{
    const PaireDeCles autres = genereCles();
    QByteArray autreCorps = kNouveau;
    autreCorps[3] = '!';
    struct Cas {
        const char *cas;
        std::function<void()> prepare;
        QStringList messages;
        // Asked for: the statement alone, or the executable after it.
        QList<QByteArray> demandes;
    };
    const QList<QByteArray> declarationSeule { kCheminSig }, lesDeux { kCheminSig, kCheminExe };
    const Cas cas[] = {
        { "signed with another key",
            [&] {
                serveur.pages[kCheminSig] = { declaration(kNouveau, "1.2", autres.secrete, expiration()) };
            },
            { kErreurTele }, declarationSeule },
        { "signed for another body",
            [&] {
                serveur.pages[kCheminSig] = { declaration(autreCorps, "1.2", cles.secrete, expiration()) };
            },
            { kErreurTele }, lesDeux },
        { "no signature", [this] { serveur.pages.remove(kCheminSig); }, { kErreurTele }, declarationSeule },
        { "a malformed signature", [this] { serveur.pages[kCheminSig] = { "version=1.2\n" }; },
            { kErreurTele }, declarationSeule },
        { "a signature too long", [this] { serveur.pages[kCheminSig] = { QByteArray(100000, 'v') }; },
            { kErreurTele }, declarationSeule },
        { "an old build signed again", [this] { publie(kNouveau, "1.1"); }, { kErreurTele },
            declarationSeule },
        { "another system's build",
            [&] {
                serveur.pages[kCheminSig]
                    = { declaration(kNouveau, "1.2", cles.secrete, expiration(), "windows-x86_64") };
            },
            { kErreurTele }, declarationSeule },
        { "an expired statement",
            [&] { serveur.pages[kCheminSig] = { declaration(kNouveau, "1.2", cles.secrete, env.horloge) }; },
            { kErreurTele }, declarationSeule },
        { "another version than the version reply's", [this] { publie(kNouveau, "1.3"); }, { kErreurTele },
            declarationSeule },
        { "a game built without key", [this] { env.clePublique = {}; }, {}, {} },
        { "a body cut short", [this] { serveur.pages[kCheminExe].coupeApres = 1000; }, { kErreurTele },
            lesDeux },
        { "a body that stalls",
            [this] {
                serveur.pages[kCheminExe].coupeApres = 1000;
                serveur.pages[kCheminExe].bloque = true;
            },
            { kErreurTele }, lesDeux },
        { "another size announced", [this] { serveur.pages[kCheminExe].annonce = kNouveau.size() + 1; },
            { kErreurTele }, lesDeux },
        { "a body longer than signed, no size announced",
            [this] {
                serveur.pages[kCheminExe] = { kNouveau + "!" };
                serveur.pages[kCheminExe].tailleAnnoncee = false;
            },
            { kErreurTele }, lesDeux },
        { "no program on the server", [this] { serveur.pages.remove(kCheminExe); }, { kErreurTele },
            lesDeux },
        // The running game moved away is put back.
        { "the download cannot take the game's name",
            [this] { env.disque.renommagesRefuses = { QStringLiteral("CQRoyaleNew") }; },
            { kEchec, kErreurOuverture }, lesDeux },
        { "the game cannot move", [this] { env.disque.renommagesRefuses = { QStringLiteral("CQRoyale") }; },
            { kEchec, kErreurOuverture }, lesDeux },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cas);
        SetUp();
        env.disque = {};
        env.clePublique = cles.publique;
        serveur.demandes.clear();
        c.prepare();
        demarre();
        TFormTele *d = ouvreDialogue();
        if (env.clePublique.isEmpty()) {
            // Nothing could be checked: the server's page instead.
            EXPECT_FALSE(d);
            ASSERT_FALSE(env.urlsOuvertes.empty());
            EXPECT_EQ(env.urlsOuvertes.back(), QUrl(serveur.adresse().toString() + "/cqroyale/"));
        } else {
            ASSERT_TRUE(d);
            telecharge(d);
            EXPECT_EQ(messages(), c.messages);
            EXPECT_EQ(d->StatusBar->text(),
                c.messages.size() == 2 ? QStringLiteral("Download complete.") : kInterrompu);
            EXPECT_EQ(d->BtnTele->text(), QStringLiteral("Download"));
        }
        EXPECT_EQ(serveur.demandes, c.demandes);
        jeuIntact();
        EXPECT_TRUE(w->isVisible());
        ferme();
    }
}

// A server that announces a thousand gigabytes, or sends without end: the
// transfer stops at the signed size, and what the game took in stays small.
TEST_F(UpdateWindow, AnEndlessBodyEndsAtTheSignedSize)
{
    for (const bool tailleAnnoncee : { true, false }) {
        SCOPED_TRACE(tailleAnnoncee ? "a huge size announced" : "no size announced");
        serveur.pages[kCheminExe] = { kNouveau.left(1000) };
        serveur.pages[kCheminExe].sansFin = true;
        serveur.pages[kCheminExe].tailleAnnoncee = tailleAnnoncee;
        serveur.pages[kCheminExe].annonce = 1'000'000'000'000;
        serveur.envoyesSansFin = 0;
        demarre();
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        telecharge(d);
        EXPECT_EQ(messages(), QStringList { kErreurTele });
        EXPECT_LT(serveur.envoyesSansFin, 8 * 1024 * 1024);
        jeuIntact();
        ferme();
    }
}

// A byte now and then, each a second and a half apart on the game's clock:
// never silent for long, and never done.
TEST_F(UpdateWindow, ADrippingBodyFailsOnceThirtySecondsBroughtTooLittle)
{
    serveur.pages[kCheminExe].morceau = 1;
    serveur.pages[kCheminExe].aChaqueMorceau = [this] { env.horloge = env.horloge.addMSecs(1500); };
    const QDateTime debut = env.horloge;
    TFormTele *d = ouvreDialogue();
    ASSERT_TRUE(d);
    telecharge(d);
    EXPECT_EQ(messages(), QStringList { kErreurTele });
    EXPECT_GE(debut.msecsTo(env.horloge), 30000);
    EXPECT_LT(debut.msecsTo(env.horloge), 40000);
    jeuIntact();
}

// A link planted under the download's name, to a file of the player's, before
// the attempt or in the instant before the file is made: nothing is ever
// written through it.
TEST_F(UpdateWindow, ALinkPlantedUnderTheDownloadsNameIsNeverWrittenThrough)
{
    QTemporaryDir ailleurs;
    const QString victime = ailleurs.filePath(QStringLiteral("precieux"));
    auto planteLien = [&victime](const QString &chemin) { QFile::link(victime, chemin); };
    for (const bool avant : { true, false }) {
        SCOPED_TRACE(avant ? "planted before" : "planted in the instant before");
        {
            QFile f(victime);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("the player's own file");
        }
        env.disque = {};
        env.programmesLances.clear();
        if (avant)
            planteLien(env.dossier.filePath(QStringLiteral("CQRoyaleNew")));
        else
            env.disque.avantCreation = planteLien;
        demarre();
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        telecharge(d);
        QFile f(victime);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "the player's own file");
        if (avant) {
            // The link was taken away, not followed, and the update went on.
            EXPECT_EQ(messages(), QStringList());
            EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), kNouveau);
        } else {
            EXPECT_EQ(messages(), QStringList { kErreurTele });
            EXPECT_EQ(jeu(), (std::pair { kAncien, QByteArray("old game\n") }));
            // Not the game's to take away: it only never uses it.
            EXPECT_TRUE(QFileInfo(env.dossier.filePath(QStringLiteral("CQRoyaleNew"))).isSymLink());
            EXPECT_TRUE(env.programmesLances.empty());
        }
        ferme();
        QFile::remove(env.dossier.filePath(QStringLiteral("CQRoyaleNew")));
        ecritProgramme(QStringLiteral("CQRoyale"), kAncien);
    }
}

// Once this installation has verified 1.3, a server (or anyone on the way)
// that goes back to offering 1.2 with its genuine statement is refused.
TEST_F(UpdateWindow, AVersionOlderThanOneVerifiedBeforeIsRefused)
{
    publie(kNouveau, QStringLiteral("1.3"));
    // The install of 1.3 fails after its statement was verified.
    env.disque.renommagesRefuses = { QStringLiteral("CQRoyale") };
    demarre("version:1.3\r\n");
    TFormTele *d = ouvreDialogue();
    ASSERT_TRUE(d);
    telecharge(d);
    EXPECT_EQ(messages(), (QStringList { kEchec, kErreurOuverture }));
    ferme();
    EXPECT_TRUE(litFichier(QStringLiteral("CQRoyale-extra.ini")).contains("NewestVerified=1.3"));

    env.disque = {};
    publie(kNouveau, QStringLiteral("1.2"));
    demarre("version:1.2\r\n");
    d = ouvreDialogue();
    ASSERT_TRUE(d);
    telecharge(d);
    EXPECT_EQ(messages(), QStringList { kErreurTele });
    env.programmesLances.clear();
    jeuIntact();
    EXPECT_TRUE(litFichier(QStringLiteral("CQRoyale-extra.ini")).contains("NewestVerified=1.3"));
}

// Cancelled while the statement comes, while the executable does, or while
// it runs its self-test: nothing of the download stays, and the next attempt
// goes through.
TEST_F(UpdateWindow, ACancelledDownloadLeavesNothingAndTheNextAttemptGoesThrough)
{
    enum class Etape { Declaration, Executable, AutoTest };
    for (const Etape etape : { Etape::Declaration, Etape::Executable, Etape::AutoTest }) {
        SCOPED_TRACE(int(etape));
        publie(etape == Etape::AutoTest ? programme("sleep 5") : kNouveau, QStringLiteral("1.2"));
        ecritProgramme(QStringLiteral("CQRoyale"), kAncien);
        env.programmesLances.clear();
        if (etape == Etape::Declaration)
            serveur.pages[kCheminSig].morceau = 16;
        if (etape == Etape::Executable)
            serveur.pages[kCheminExe].morceau = 4096;
        demarre();
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        d->BtnTele->click();
        EXPECT_EQ(d->BtnTele->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(d->StatusBar->text(), QStringLiteral("Loading ..."));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                switch (etape) {
                case Etape::Declaration:
                    return serveur.demandes.contains(kCheminSig);
                case Etape::Executable:
                    return serveur.demandes.contains(kCheminExe);
                case Etape::AutoTest:
                    return !env.programmesLances.empty();
                }
                return false;
            },
            5000));
        QTest::qWait(60);
        d->BtnTele->click();
        EXPECT_EQ(d->StatusBar->text(), kInterrompu);
        EXPECT_EQ(d->BtnTele->text(), QStringLiteral("Download"));
        QTest::qWait(100);
        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(d->StatusBar->text(), kInterrompu);
        env.programmesLances.clear();
        jeuIntact();

        publie(kNouveau, QStringLiteral("1.2"));
        telecharge(d);
        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), kNouveau);
        ferme();
    }
}

TEST_F(UpdateWindow, ClosingTheDialogDuringATransferCancelsIt)
{
    serveur.pages[kCheminExe].morceau = 4096;
    QPointer<TFormTele> d = ouvreDialogue();
    ASSERT_TRUE(d);
    d->BtnTele->click();
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->TailleTele > 0; }, 5000));
    d->close();
    EXPECT_TRUE(QTest::qWaitFor([d] { return !d; }, 2000));
    QTest::qWait(100);
    jeuIntact();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(UpdateWindow, TheMenuAndTheAboutPanelsLinkOpenTheDialogOrTheServersPage)
{
    env.serveur = QUrl(QStringLiteral("http://scores.example:8642/jeux"));
    using P = QFileDevice;
    const P::Permissions seul = P::ReadOwner | P::WriteOwner | P::ExeOwner;
    const struct {
        const char *cas;
        bool dialogue;
        bool lien; // the about panel's link rather than the menu
        std::function<void()> prepare;
    } cas[] = {
        { "the menu", true, false, [] {} },
        { "the about panel's link", true, true, [] {} },
        // A folder the player cannot write to, as a package's: the page.
        { "the menu, folder not writable", false, false, [this] { env.disque.inscriptible = false; } },
        { "the link, folder not writable", false, true, [this] { env.disque.inscriptible = false; } },
        // Others could change the game under the update.
        { "a folder its group may write", false, false,
            [&] {
                QFile::setPermissions(env.dossier.path(), seul | P::WriteGroup | P::ExeGroup | P::ReadGroup);
            } },
        { "a game anyone may write", false, true,
            [&] {
                QFile::setPermissions(env.dossier.filePath(QStringLiteral("CQRoyale")), seul | P::WriteOther);
            } },
        { "another user's folder", false, false,
            [this] { env.disque.aAutrui = { env.dossier.path().section(u'/', -1) }; } },
        { "another user's game", false, false,
            [this] { env.disque.aAutrui = { QStringLiteral("CQRoyale") }; } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        env.disque = {};
        QFile::setPermissions(env.dossier.path(), seul);
        QFile::setPermissions(env.dossier.filePath(QStringLiteral("CQRoyale")), seul);
        c.prepare();
        env.urlsOuvertes.clear();
        ouvre();
        if (c.lien) {
            w->menu().action(CommandeMenu::APropos)->trigger();
            clique(w->aPropos().ligne(LienAPropos::Telecharger));
        } else {
            w->menu().action(CommandeMenu::Telecharger)->trigger();
        }
        auto *d = dialogue();
        EXPECT_EQ(d != nullptr, c.dialogue);
        if (d) {
            EXPECT_TRUE(d->isVisible());
        }
        EXPECT_EQ(env.urlsOuvertes,
            c.dialogue
                ? std::vector<QUrl> {}
                : std::vector<QUrl> { QUrl(QStringLiteral("http://scores.example:8642/jeux/cqroyale/")) });
        ferme();
    }
    QFile::setPermissions(env.dossier.path(), seul);
}

TEST_F(UpdateWindow, TheVersionReplyShowsTheMenuWhenItsTextDiffers)
{
    struct Cas {
        const char *cas;
        QStringList lignes;
        bool menu, detectee;
    };
    const Cas cas[] = {
        { "the same version", { "version:1.1" }, false, true },
        { "a blank before it", { "version: 1.1" }, true, true },
        { "markup after it", { "<b>", "version:1.2<br>", "</b>" }, true, true },
        { "an empty reply", {}, false, false },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cas);
        ouvre();
        EXPECT_FALSE(w->menu().nouvelleVersion()->menuAction()->isVisible());
        w->LitReponseVersion(c.lignes);
        EXPECT_EQ(w->menu().nouvelleVersion()->menuAction()->isVisible(), c.menu);
        EXPECT_EQ(w->version().detectee(), c.detectee);
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->size(), TFormTele::kClient);
        ferme();
    }
    // An empty reply leaves the next one awaited; once a reply is read,
    // later ones change nothing.
    ouvre();
    w->LitReponseVersion({});
    w->LitReponseVersion({ "version:1.1" });
    w->LitReponseVersion({ "version:1.2" });
    EXPECT_FALSE(w->menu().nouvelleVersion()->menuAction()->isVisible());
    EXPECT_EQ(w->version().nouvelle(), QStringLiteral("1.1"));
}

// The version reply is any text a server or the network puts there: the title
// names a version only once a signed statement has named it.
TEST_F(UpdateWindow, TheTitleNamesTheVersionOnlyOnceItsStatementHolds)
{
    const QString seul = QStringLiteral("Download CQRoyale ");
    struct Cas {
        const char *cas;
        QByteArray reponse;
        QString titre; // once the attempt is over
    };
    const Cas cas[] = {
        { "a statement that holds", "version:1.2\r\n", seul + "1.2" },
        { "a reply with direction controls and no statement to match",
            "version:\xe2\x80\xae"
            "2.1 "
                + QByteArray(60000, 'x') + "\r\n",
            seul },
        { "no reply", "", seul },
    };
    // Each attempt stops after the statement: the body is cut short.
    serveur.pages[kCheminExe].coupeApres = 1000;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cas);
        demarre(c.reponse);
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), seul);
        telecharge(d);
        EXPECT_EQ(messages(), QStringList { kErreurTele });
        EXPECT_EQ(d->windowTitle(), c.titre);
        ferme();
    }
}

TEST_F(UpdateWindow, TheVersionIsAskedAtStartOnTheReplyChannelAndItsReplyShowsTheMenu)
{
    ouvre();
    ASSERT_FALSE(env.requetes.empty());
    EXPECT_EQ(env.requetes.front().type, TypeRequete::Version);
    EXPECT_EQ(env.requetes.front().adresse,
        QUrl(serveur.adresse().toString() + "/cqroyale/cqroyale_sendversion.php"));
    EXPECT_FALSE(w->menu().nouvelleVersion()->menuAction()->isVisible());
    env.repond("<html>\r\nversion: 1.1\r\n</html>\r\n");
    EXPECT_TRUE(w->menu().nouvelleVersion()->menuAction()->isVisible());
    EXPECT_EQ(w->version().nouvelle(), QStringLiteral(" 1.1"));
}

TEST_F(UpdateWindow, StartUpDeletesTheExecutableAnUpdateLeftBehind)
{
    ecritFichier(QStringLiteral("CQRoyaleOld"), "older game");
    ecritFichier(QStringLiteral("CQRoyaleOld1"), "older game");
    // Started by an update, the old executable is the older game's, which
    // waits to put itself back if this one fails.
    env.demarreParMiseAJour = true;
    ouvre();
    EXPECT_TRUE(existe(QStringLiteral("CQRoyaleOld")));
    ferme();
    env.demarreParMiseAJour = false;
    ouvre();
    EXPECT_FALSE(existe(QStringLiteral("CQRoyaleOld")));
    // Only the plain old name: numbered ones wait for the next update.
    EXPECT_TRUE(existe(QStringLiteral("CQRoyaleOld1")));
    EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), kAncien);
}

} // namespace cq::test
