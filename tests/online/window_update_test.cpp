// The update from the player's side: the menu the version reply shows, and
// the download dialog against a small local server, with a throwaway key.
#include "online/fichiersmiseajour.h"
#include "online/formtele.h"
#include "online/signaturemiseajour.h"
#include "tests/game/windowfixture.h"
#include "tests/online/printers.h"
#include "tests/online/serveurtest.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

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

    QByteArray signature(const QByteArray &corps, const QString &version, const QByteArray &cleSecrete)
    {
        const QByteArray hash = QCryptographicHash::hash(corps, QCryptographicHash::Sha256);
        return texteSignature(signe(version, hash, cleSecrete));
    }

} // namespace

class UpdateWindow : public WindowTest
{
protected:
    void SetUp() override
    {
        ecritFichier(QStringLiteral("CQRoyale"), "old game");
        env.serveur = serveur.adresse();
        env.clePublique = cles.publique;
        publie(kNouveau, QStringLiteral("1.2"));
    }
    void publie(const QByteArray &corps, const QString &version)
    {
        serveur.pages[kCheminExe] = { corps };
        serveur.pages[kCheminSig] = { signature(corps, version, cles.secrete) };
    }
    void ecritFichier(const QString &nom, const QByteArray &contenu)
    {
        QFile f(env.dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QByteArray litFichier(const QString &nom) const
    {
        QFile f(env.dossier.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    bool existe(const QString &nom) const { return QFile::exists(env.dossier.filePath(nom)); }

    TFormTele *ouvreDialogue()
    {
        if (!w)
            ouvre();
        w->ActionTelecharger->trigger();
        return dialogue();
    }
    // The dialog opens once the step that asked for it has ended.
    TFormTele *dialogue() const
    {
        (void)QTest::qWaitFor([this] { return w->findChild<TFormTele *>() != nullptr; }, 300);
        return w->findChild<TFormTele *>();
    }
    // Clicks the button and waits until the attempt is over: the program
    // started, a message shown, or the dialog back at rest.
    void telecharge(TFormTele *d)
    {
        QPointer<TFormTele> dialogue(d);
        d->BtnTele->click();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !dialogue || !env.programmesDemarres.empty() || message() || !dialogue->TeleEnCours;
            },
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

    const QByteArray kNouveau = QByteArray("new game ") + QByteArray(200000, 'x');
    PaireDeCles cles = genereCles();
    ServeurTest serveur;
};

TEST_F(UpdateWindow, AVerifiedDownloadReplacesTheGameStartsItAndClosesTheWindow)
{
    // The running file cannot be deleted, as on systems that keep it in use.
    env.disque.suppressionsRefusees = { QStringLiteral("CQRoyaleOld") };
    ecritIni("[Parametres Jeu]\nIndexJeu=3\n");
    TFormTele *d = ouvreDialogue();
    ASSERT_TRUE(d);
    telecharge(d);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), kNouveau);
    EXPECT_EQ(litFichier(QStringLiteral("CQRoyaleOld")), "old game");
    EXPECT_FALSE(existe(QStringLiteral("CQRoyaleNew")));
    EXPECT_TRUE(QFileInfo(env.dossier.filePath(QStringLiteral("CQRoyale"))).isExecutable());
    ASSERT_EQ(env.programmesDemarres.size(), 1u);
    EXPECT_EQ(env.programmesDemarres.front(), env.dossier.filePath(QStringLiteral("CQRoyale")));
    // Let go first: holding it, the game would only be brought to the front.
    EXPECT_EQ(env.settingsReservesAuDemarrage, std::vector<bool> { false });
    EXPECT_FALSE(w->isVisible());
    // Written before the new program started: it finds the category.
    EXPECT_TRUE(litIni().contains("IndexJeu=3"));
    EXPECT_EQ(serveur.demandes, (QList<QByteArray> { kCheminExe, kCheminSig }));
}

// The new program finds the settings file free, or it would bring the old
// game to the front and leave; when it cannot start, the game takes the file
// back and plays on.
TEST_F(UpdateWindow, TheNewProgramStartsOnASettingsFileTheGameLetGo)
{
    env.demarrageReussi = false;
    TFormTele *d = ouvreDialogue();
    ASSERT_TRUE(d);
    telecharge(d);
    messages();
    EXPECT_EQ(env.settingsReservesAuDemarrage, std::vector<bool> { false });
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
        bool telechargementRestant; // the partial download stays for the next attempt
    };
    const Cas cas[] = {
        { "signed with another key",
            [&] { serveur.pages[kCheminSig] = { signature(kNouveau, "1.2", autres.secrete) }; },
            { kErreurTele }, false },
        { "signed for another body",
            [&] { serveur.pages[kCheminSig] = { signature(autreCorps, "1.2", cles.secrete) }; },
            { kErreurTele }, false },
        { "no signature", [this] { serveur.pages.remove(kCheminSig); }, { kErreurTele }, false },
        { "a malformed signature", [this] { serveur.pages[kCheminSig] = { "version=1.2\n" }; },
            { kErreurTele }, false },
        { "a signature too long", [this] { serveur.pages[kCheminSig] = { QByteArray(100000, 'v') }; },
            { kErreurTele }, false },
        { "an old build signed again", [this] { publie(kNouveau, "1.1"); }, { kErreurTele }, false },
        { "a game built without key", [this] { env.clePublique = {}; }, {}, false },
        { "a body cut short", [this] { serveur.pages[kCheminExe].coupeApres = 1000; }, { kErreurTele },
            true },
        { "a body that stalls",
            [this] {
                serveur.pages[kCheminExe].coupeApres = 1000;
                serveur.pages[kCheminExe].bloque = true;
            },
            { kErreurTele }, true },
        { "a body without announced size", [this] { serveur.pages[kCheminExe].tailleAnnoncee = false; }, {},
            true },
        { "no program on the server", [this] { serveur.pages.remove(kCheminExe); }, { kErreurTele }, true },
        // The running game moved away is put back.
        { "the download cannot take the game's name",
            [this] { env.disque.renommagesRefuses = { QStringLiteral("CQRoyaleNew") }; },
            { kEchec, kErreurOuverture }, false },
        { "the game cannot move", [this] { env.disque.renommagesRefuses = { QStringLiteral("CQRoyale") }; },
            { kEchec, kErreurOuverture }, false },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cas);
        SetUp();
        env.disque = {};
        env.clePublique = cles.publique;
        c.prepare();
        ouvre();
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
            EXPECT_EQ(existe(QStringLiteral("CQRoyaleNew")), c.telechargementRestant);
        }
        EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), "old game");
        EXPECT_TRUE(env.programmesDemarres.empty());
        EXPECT_TRUE(w->isVisible());
        ferme();
        QFile::remove(env.dossier.filePath(QStringLiteral("CQRoyaleNew")));
    }
}

TEST_F(UpdateWindow, ACancelledDownloadLeavesItsFileWhoseNameTheNextAttemptReuses)
{
    serveur.pages[kCheminExe].morceau = 4096;
    TFormTele *d = ouvreDialogue();
    ASSERT_TRUE(d);
    d->BtnTele->click();
    EXPECT_EQ(d->BtnTele->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(d->StatusBar->text(), QStringLiteral("Loading ..."));
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->TailleTele > 0; }, 5000));
    d->BtnTele->click();
    EXPECT_EQ(d->StatusBar->text(), kInterrompu);
    EXPECT_EQ(d->BtnTele->text(), QStringLiteral("Download"));
    QTest::qWait(100);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(d->StatusBar->text(), kInterrompu);
    EXPECT_TRUE(existe(QStringLiteral("CQRoyaleNew")));
    EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), "old game");

    serveur.pages[kCheminExe].morceau = 0;
    telecharge(d);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(env.disque.renommages.back(),
        (std::pair { QStringLiteral("CQRoyaleNew"), QStringLiteral("CQRoyale") }));
    EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), kNouveau);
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
    EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), "old game");
    EXPECT_TRUE(env.programmesDemarres.empty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(UpdateWindow, TheMenuAndTheAboutPanelsLinkOpenTheDialogOrTheServersPage)
{
    env.serveur = QUrl(QStringLiteral("http://scores.example:8642/jeux"));
    const struct {
        const char *cas;
        bool inscriptible;
        bool lien; // the about panel's link rather than the menu
    } cas[] = {
        { "the menu", true, false },
        { "the about panel's link", true, true },
        // A folder the player cannot write to, as a package's: the page.
        { "the menu, folder not writable", false, false },
        { "the link, folder not writable", false, true },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        env.disque.inscriptible = c.inscriptible;
        env.urlsOuvertes.clear();
        ouvre();
        if (c.lien) {
            w->ActionAPropos->trigger();
            clique(w->LblAproposTelecharger);
        } else {
            w->ActionTelecharger->trigger();
        }
        auto *d = dialogue();
        EXPECT_EQ(d != nullptr, c.inscriptible);
        if (d) {
            EXPECT_TRUE(d->isVisible());
        }
        EXPECT_EQ(env.urlsOuvertes,
            c.inscriptible
                ? std::vector<QUrl> {}
                : std::vector<QUrl> { QUrl(QStringLiteral("http://scores.example:8642/jeux/cqroyale/")) });
        ferme();
    }
}

TEST_F(UpdateWindow, TheVersionReplyShowsTheMenuWhenItsTextDiffers)
{
    struct Cas {
        const char *cas;
        QStringList lignes;
        bool menu, detectee;
        QString titre;
    };
    const Cas cas[] = {
        { "the same version", { "version:1.1" }, false, true, "Download CQRoyale 1.1" },
        { "a blank before it", { "version: 1.1" }, true, true, "Download CQRoyale  1.1" },
        { "markup after it", { "<b>", "version:1.2<br>", "</b>" }, true, true, "Download CQRoyale 1.2<br>" },
        { "an empty reply", {}, false, false, "Download CQRoyale " },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cas);
        ouvre();
        EXPECT_FALSE(w->Nouvelleversion1Action->isVisible());
        w->LitReponseVersion(c.lignes);
        EXPECT_EQ(w->Nouvelleversion1Action->isVisible(), c.menu);
        EXPECT_EQ(w->VersionDetectee, c.detectee);
        TFormTele *d = ouvreDialogue();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), c.titre);
        EXPECT_EQ(d->size(), TFormTele::kClient);
        ferme();
    }
    // An empty reply leaves the next one awaited; once a reply is read,
    // later ones change nothing.
    ouvre();
    w->LitReponseVersion({});
    w->LitReponseVersion({ "version:1.1" });
    w->LitReponseVersion({ "version:1.2" });
    EXPECT_FALSE(w->Nouvelleversion1Action->isVisible());
    EXPECT_EQ(w->NewVersion, QStringLiteral("1.1"));
}

TEST_F(UpdateWindow, TheVersionIsAskedAtStartOnTheReplyChannelAndItsReplyShowsTheMenu)
{
    ouvre();
    ASSERT_FALSE(env.requetes.empty());
    EXPECT_EQ(env.requetes.front().type, TypeRequete::Version);
    EXPECT_EQ(env.requetes.front().adresse,
        QUrl(serveur.adresse().toString() + "/cqroyale/cqroyale_sendversion.php"));
    EXPECT_FALSE(w->Nouvelleversion1Action->isVisible());
    env.repond("<html>\r\nversion: 1.1\r\n</html>\r\n");
    EXPECT_TRUE(w->Nouvelleversion1Action->isVisible());
    EXPECT_EQ(w->NewVersion, QStringLiteral(" 1.1"));
}

TEST_F(UpdateWindow, StartUpDeletesTheExecutableAnUpdateLeftBehind)
{
    ecritFichier(QStringLiteral("CQRoyaleOld"), "older game");
    ecritFichier(QStringLiteral("CQRoyaleOld1"), "older game");
    ouvre();
    EXPECT_FALSE(existe(QStringLiteral("CQRoyaleOld")));
    // Only the plain old name: numbered ones wait for the next update.
    EXPECT_TRUE(existe(QStringLiteral("CQRoyaleOld1")));
    EXPECT_EQ(litFichier(QStringLiteral("CQRoyale")), "old game");
}

} // namespace cq::test
