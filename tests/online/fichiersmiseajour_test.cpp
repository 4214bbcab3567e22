/*
 * Checks how an update swaps the game's executable on disk: freeing a name, creating the
 * download's file, moving the running game aside, putting the new one in its place and undoing
 * that. The tests work on real files in a temporary folder and judge the result by each file's
 * text. Most go through disque, whose sets of bare file names make chosen deletions and renames
 * fail; permissions and exclusive creation are tried on cq::FichiersSysteme itself. The usual
 * order is libereNom for a free name, remplaceExecutable for the swap, then remetAncien or
 * supprimeAncienExecutable.
 */
#include "online/fichiersmiseajour.h"
#include "tests/online/fichiersscriptes.h"
#include "tests/online/printers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using cq::FichierMiseAJour;
using cq::Remplacement;

// A folder beside a running game "CQRoyale"; each file holds its own text so
// that a test sees which program ended up under which name.
class DossierJeu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ecrit(QStringLiteral("CQRoyale"), "old game");
    }
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }
    void ecrit(const QString &nom, const QByteArray &contenu) const
    {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QByteArray lit(const QString &nom) const
    {
        QFile f(chemin(nom));
        // The marker keeps a missing file apart from an empty one, which would both read as an
        // empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Sorted by name, so that tests can compare the whole list with a fixed one.
    QStringList fichiers() const { return QDir(dossier.path()).entryList(QDir::Files, QDir::Name); }
    QString executable() const { return chemin(QStringLiteral("CQRoyale")); }

    QTemporaryDir dossier;
    // A refusal stays in force until its set is replaced or cleared, so tests with several cases
    // reset the sets for each one.
    cq::test::FichiersScriptes disque;
};

TEST_F(DossierJeu, NamesTheUpdatesFilesWithoutTheWindowsSuffix)
{
    EXPECT_EQ(cq::nomFichier(FichierMiseAJour::Executable), QStringLiteral("CQRoyale"));
    EXPECT_EQ(cq::nomFichier(FichierMiseAJour::Telecharge), QStringLiteral("CQRoyaleNew"));
    // The number goes straight after the name; without one the plain name is meant.
    EXPECT_EQ(cq::nomFichier(FichierMiseAJour::Ancien, 2), QStringLiteral("CQRoyaleOld2"));
}

TEST_F(DossierJeu, FreesThePlainNameOrTheFirstNumberedOneWhoseFileGoes)
{
    struct Cas {
        const char *cas;
        QStringList presents;
        std::set<QString> indelebiles;
        const char *attendu;
    };
    // Candidates are tried in order: the plain name, then 1, 2 and so on. A name is usable once
    // its file is absent or could be deleted. In the last row CQRoyaleNew resists but CQRoyaleNew1
    // can go, so the answer is CQRoyaleNew1 and not CQRoyaleNew2.
    const Cas cas[] = {
        { "no file in the way", {}, {}, "CQRoyaleNew" },
        { "a partial download is deleted and its name reused", { "CQRoyaleNew" }, {}, "CQRoyaleNew" },
        { "an undeletable file: the first number", { "CQRoyaleNew" }, { "CQRoyaleNew" }, "CQRoyaleNew1" },
        { "the first numbered name taken too", { "CQRoyaleNew", "CQRoyaleNew1" },
            { "CQRoyaleNew", "CQRoyaleNew1" }, "CQRoyaleNew2" },
        { "a deletable numbered file is taken", { "CQRoyaleNew", "CQRoyaleNew1" }, { "CQRoyaleNew" },
            "CQRoyaleNew1" },
    };
    for (const Cas &c : cas) {
        for (const QString &nom : c.presents)
            ecrit(nom, "partial");
        disque.suppressionsRefusees = c.indelebiles;
        const QString nom = cq::libereNom(disque, dossier.path(), FichierMiseAJour::Telecharge, executable());
        EXPECT_EQ(nom, chemin(QString::fromUtf8(c.attendu))) << c.cas;
        // The returned name must be vacant already, since creeExclusif refuses a name that exists.
        EXPECT_FALSE(QFile::exists(nom)) << c.cas;
        disque.suppressionsRefusees.clear();
        // Cleaning up uses QFile directly, so files that disque would refuse to delete do not leak
        // into the next case.
        for (const QString &f : fichiers())
            if (f != QStringLiteral("CQRoyale"))
                QFile::remove(chemin(f));
    }
}

TEST_F(DossierJeu, NeverFreesTheRunningProgramsOwnFile)
{
    // A player who runs the old name after a failed update keeps it.
    const QString ancien = chemin(QStringLiteral("CQRoyaleOld"));
    ecrit(QStringLiteral("CQRoyaleOld"), "running");
    // No deletion is refused here: CQRoyaleOld is passed over purely because it is given as the
    // running program.
    EXPECT_EQ(cq::libereNom(disque, dossier.path(), FichierMiseAJour::Ancien, ancien),
        chemin(QStringLiteral("CQRoyaleOld1")));
    cq::supprimeAncienExecutable(disque, ancien);
    EXPECT_EQ(lit(QStringLiteral("CQRoyaleOld")), "running");

    // With another program running, the same CQRoyaleOld is an ordinary leftover and is deleted.
    cq::supprimeAncienExecutable(disque, executable());
    EXPECT_FALSE(QFile::exists(ancien));
    // Nothing left to delete is no failure.
    cq::supprimeAncienExecutable(disque, executable());
}

// The download's file is made where nothing has its name, for the player
// alone: a file or a link already there, even one pointing nowhere, is never
// opened or written through.
TEST_F(DossierJeu, TellsWhatThePlayerAloneMayChange)
{
    using P = QFileDevice;
    const P::Permissions lecture = P::ReadOwner | P::ReadUser | P::ReadGroup | P::ReadOther;
    // What counts is whether someone else may write. Reading by others is allowed, and a file that
    // even the player cannot write still passes.
    const struct {
        const char *cas;
        P::Permissions permissions;
        bool seul;
    } cas[] = {
        { "the player's alone", lecture | P::WriteOwner | P::WriteUser, true },
        { "read-only", lecture, true },
        { "the group may write", lecture | P::WriteOwner | P::WriteUser | P::WriteGroup, false },
        { "anyone may write", lecture | P::WriteOwner | P::WriteUser | P::WriteOther, false },
    };
    cq::FichiersSysteme systeme;
    for (const auto &c : cas) {
        // The folder is tested like the file, because whoever may write in a folder can replace
        // the files in it.
        for (const QString &chemin : { executable(), dossier.path() }) {
            // The execute bits are needed for the folder: without them the files inside could not
            // be reached.
            ASSERT_TRUE(QFile::setPermissions(chemin, c.permissions | P::ExeOwner | P::ExeUser));
            EXPECT_EQ(systeme.aLuiSeul(chemin), c.seul) << c.cas << " " << chemin.toStdString();
        }
        // Gives the folder its write right back after the read-only row, so that files can again
        // be made in it and the temporary folder can be removed.
        ASSERT_TRUE(QFile::setPermissions(dossier.path(), P::ReadOwner | P::WriteOwner | P::ExeOwner));
    }
    // A path whose rights cannot be read is answered with false, not taken as the player's own.
    EXPECT_FALSE(systeme.aLuiSeul(chemin(QStringLiteral("absent"))));
    // Another user's file: only the super-user can make one here.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(executable()).constData(), 65534, 65534), 0);
        EXPECT_FALSE(systeme.aLuiSeul(executable()));
    }
}

TEST_F(DossierJeu, MakesTheDownloadsFileOnlyWhereNothingHasItsName)
{
    cq::FichiersSysteme systeme;
    const QString nouveau = chemin(QStringLiteral("CQRoyaleNew"));
    {
        // The inner scope ends f before the file is read back through another handle.
        const auto f = systeme.creeExclusif(nouveau);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->write("new"), 3);
    }
    EXPECT_EQ(lit(QStringLiteral("CQRoyaleNew")), "new");
    // The User bits depend on who runs the test and are masked out. What is left must be exactly
    // read and write for the owner.
    EXPECT_EQ(QFile::permissions(nouveau) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The second attempt must fail without emptying the file: its text is still "new" afterwards.
    EXPECT_FALSE(systeme.creeExclusif(nouveau));
    EXPECT_EQ(lit(QStringLiteral("CQRoyaleNew")), "new");

    ecrit(QStringLiteral("victime"), "the player's");
    ASSERT_TRUE(QFile::link(chemin(QStringLiteral("victime")), chemin(QStringLiteral("lien"))));
    // QFile::exists follows links and calls this one absent, so a test for existence before
    // opening would not stop it. An ordinary open for writing would then create "absent" through
    // the link, which the last check rules out.
    ASSERT_TRUE(QFile::link(chemin(QStringLiteral("absent")), chemin(QStringLiteral("lienMort"))));
    EXPECT_FALSE(systeme.creeExclusif(chemin(QStringLiteral("lien"))));
    EXPECT_FALSE(systeme.creeExclusif(chemin(QStringLiteral("lienMort"))));
    EXPECT_EQ(lit(QStringLiteral("victime")), "the player's");
    EXPECT_FALSE(QFile::exists(chemin(QStringLiteral("absent"))));
}

// The old game stays at the old name until the new one has started: it is
// the one put back when the new one does not.
TEST_F(DossierJeu, PutsTheDownloadInPlaceAndTheRunningGameAtTheOldNameAndBack)
{
    ecrit(QStringLiteral("CQRoyaleNew"), "new game");
    const cq::Echange echange
        = cq::remplaceExecutable(disque, dossier.path(), chemin(QStringLiteral("CQRoyaleNew")), executable());
    // Two renames lead here: CQRoyale to CQRoyaleOld, then CQRoyaleNew to CQRoyale. The caller
    // must keep echange.ancien, since remetAncien needs to know which old name was used.
    EXPECT_EQ(echange.resultat, Remplacement::Fait);
    EXPECT_EQ(echange.ancien, chemin(QStringLiteral("CQRoyaleOld")));
    EXPECT_EQ(lit(QStringLiteral("CQRoyale")), "new game");
    EXPECT_EQ(lit(QStringLiteral("CQRoyaleOld")), "old game");
    // The download was moved and not copied, so nothing is left at CQRoyaleNew.
    EXPECT_EQ(fichiers(), (QStringList { "CQRoyale", "CQRoyaleOld" }));

    EXPECT_TRUE(cq::remetAncien(disque, dossier.path(), echange.ancien, executable()));
    EXPECT_EQ(lit(QStringLiteral("CQRoyale")), "old game");
    // Going back also discards the new game: neither a download nor an old name remains beside the
    // restored program.
    EXPECT_EQ(fichiers(), QStringList { "CQRoyale" });
}

// When the old game cannot come back, the new one keeps the name: the folder
// never ends up without a program under it.
TEST_F(DossierJeu, AnOldGameThatCannotComeBackLeavesTheNewOneInPlace)
{
    ecrit(QStringLiteral("CQRoyaleNew"), "new game");
    const cq::Echange echange
        = cq::remplaceExecutable(disque, dossier.path(), chemin(QStringLiteral("CQRoyaleNew")), executable());
    ASSERT_EQ(echange.resultat, Remplacement::Fait);
    // A refusal goes by the name the file has before the move. Set after the swap, it blocks the
    // way back from CQRoyaleOld without disturbing the swap itself.
    disque.renommagesRefuses = { QStringLiteral("CQRoyaleOld") };
    EXPECT_FALSE(cq::remetAncien(disque, dossier.path(), echange.ancien, executable()));
    EXPECT_EQ(lit(QStringLiteral("CQRoyale")), "new game");
    EXPECT_EQ(lit(QStringLiteral("CQRoyaleOld")), "old game");
}

TEST_F(DossierJeu, AFailedMoveLeavesTheOriginalGameInPlace)
{
    // restants lists what is left under CQRoyale and CQRoyaleNew. No row has CQRoyaleNew in it: a
    // replacement that fails also deletes the download.
    struct Cas {
        const char *cas;
        std::set<QString> renommagesRefuses;
        std::set<QString> suppressionsRefusees;
        Remplacement attendu;
        QStringList restants;
    };
    const Cas cas[] = {
        { "the running game cannot move", { "CQRoyale" }, {}, Remplacement::RenommageEchoue, { "CQRoyale" } },
        // The first move is undone: the original is back under its name.
        { "the download cannot take the game's name", { "CQRoyaleNew" }, {}, Remplacement::RenommageEchoue,
            { "CQRoyale" } },
        // Every old name (the plain one and the numbered ones) stays taken.
        { "no old name can be freed", {}, {}, Remplacement::NomIndisponible, { "CQRoyale" } },
    };
    for (const Cas &c : cas) {
        // Both files are written again for each case, because the failed replacement before has
        // removed the download.
        ecrit(QStringLiteral("CQRoyale"), "old game");
        ecrit(QStringLiteral("CQRoyaleNew"), "new game");
        disque.renommagesRefuses = c.renommagesRefuses;
        disque.suppressionsRefusees = c.suppressionsRefusees;
        // Fills the old names for 0 to 1000, 1001 files that exist and cannot be deleted. A single
        // one left free would let the replacement succeed, so this range must cover all the names
        // libereNom tries.
        if (c.attendu == Remplacement::NomIndisponible)
            for (int n = 0; n <= 1000; ++n) {
                ecrit(cq::nomFichier(FichierMiseAJour::Ancien, n), "taken");
                disque.suppressionsRefusees.insert(cq::nomFichier(FichierMiseAJour::Ancien, n));
            }
        EXPECT_EQ(cq::remplaceExecutable(
                      disque, dossier.path(), chemin(QStringLiteral("CQRoyaleNew")), executable())
                      .resultat,
            c.attendu)
            << c.cas;
        EXPECT_EQ(lit(QStringLiteral("CQRoyale")), "old game") << c.cas;
        // The pattern leaves out the CQRoyaleOld files, which the last row creates in great
        // number.
        QStringList restants = fichiers().filter(QRegularExpression(QStringLiteral("^CQRoyale(New)?$")));
        EXPECT_EQ(restants, c.restants) << c.cas;
        disque.suppressionsRefusees.clear();
        for (const QString &f : fichiers())
            if (f != QStringLiteral("CQRoyale"))
                QFile::remove(chemin(f));
    }
}

TEST_F(DossierJeu, SaysSoWhenTheOriginalCouldNotBePutBack)
{
    ecrit(QStringLiteral("CQRoyaleNew"), "new game");
    // Both the download's move and the move back are refused: the game is
    // only left at the old name, which is then kept.
    disque.renommagesRefuses = { QStringLiteral("CQRoyaleNew"), QStringLiteral("CQRoyaleOld") };
    // CQRoyale moves to CQRoyaleOld, then CQRoyaleNew and CQRoyaleOld both fail to take the vacant
    // name. The result differs from RenommageEchoue, after which the game is still under its own
    // name, so a caller can tell that the program now has to be found elsewhere.
    EXPECT_EQ(
        cq::remplaceExecutable(disque, dossier.path(), chemin(QStringLiteral("CQRoyaleNew")), executable())
            .resultat,
        Remplacement::OriginalDeplace);
    EXPECT_EQ(lit(QStringLiteral("CQRoyaleOld")), "old game");
}

} // namespace
