// The operator's signing command, run as the operator runs it.
#include "online/signaturemiseajour.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

struct Sortie {
    // Stays -1 when the command did not end normally, so a crash or a timeout cannot pass for the
    // success code 0.
    int code = -1;
    QByteArray sortie;
};

Sortie lance(const QStringList &arguments, const QString &dossier)
{
    QProcess p;
    // File names in the arguments are relative, so the key, the executable and the statement are
    // all looked up in the test's own folder.
    p.setWorkingDirectory(dossier);
    p.start(QStringLiteral(CQ_SIGN_EXE), arguments);
    // Also false when the program could not be started; the default Sortie then reports the
    // failure.
    if (!p.waitForFinished(30000))
        return {};
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput() };
}

QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. The file is closed on
// return, so the command started next reads the full contents.
void ecrit(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

TEST(CqroyaleSign, SignsAStatementThatTheGameAcceptsWithThePrintedKey)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const Sortie cles = lance({ "keygen" }, dossier.path());
    ASSERT_EQ(cles.code, 0);
    // What keygen prints is parsed as it stands, so its output must remain readable by the game's
    // own litClePublique.
    const auto publique = cq::litClePublique(cles.sortie);
    ASSERT_TRUE(publique);
    // Qt reports the owner's rights twice, as Owner and as User when the owner is the one asking.
    // Equality leaves no room for a group or other bit on the private key.
    EXPECT_EQ(QFile::permissions(dossier.filePath("cqroyale-sign.key")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // The public key can be printed again later from the stored key file, and must equal the one
    // keygen showed.
    EXPECT_EQ(cq::litClePublique(lance({ "public" }, dossier.path()).sortie), publique);
    // An existing key is never overwritten.
    EXPECT_NE(lance({ "keygen" }, dossier.path()).code, 0);

    const QByteArray jeu = "the new game";
    ecrit(dossier.filePath("CQRoyale.exe"), jeu);
    struct Cas {
        QStringList arguments;
        int jours;
    };
    const Cas cas[] = {
        { { "sign", "CQRoyale.exe", "1.2", "linux-x86_64" }, 60 },
        { { "sign", "CQRoyale.exe", "1.2", "linux-x86_64", "--days", "30" }, 30 },
    };
    // Without --days a statement lasts 60 days. The second row signs over the first row's .sig,
    // which unlike the key may be replaced, and leaves the 30-day statement for the check below.
    for (const Cas &c : cas) {
        const QDateTime avant = QDateTime::currentDateTimeUtc();
        ASSERT_EQ(lance(c.arguments, dossier.path()).code, 0) << c.jours;
        const auto declaration = cq::litDeclaration(lit(dossier.filePath("CQRoyale.exe.sig")), *publique);
        ASSERT_TRUE(declaration) << c.jours;
        EXPECT_EQ(declaration->version, QStringLiteral("1.2"));
        EXPECT_EQ(declaration->systeme, QStringLiteral("linux-x86_64"));
        EXPECT_EQ(declaration->taille, jeu.size());
        EXPECT_EQ(declaration->sha256, QCryptographicHash::hash(jeu, QCryptographicHash::Sha256));
        // The expiry is counted from a moment between avant and now, so it is held between the two
        // bounds. The second of slack lets an expiry kept to whole seconds pass.
        EXPECT_GE(declaration->expiration, avant.addDays(c.jours).addSecs(-1)) << c.jours;
        EXPECT_LE(declaration->expiration, QDateTime::currentDateTimeUtc().addDays(c.jours)) << c.jours;
    }

    // The operator's check: the statement, and whether it still names this
    // executable and holds.
    const Sortie verifie = lance({ "check", "CQRoyale.exe" }, dossier.path());
    EXPECT_EQ(verifie.code, 0);
    EXPECT_TRUE(verifie.sortie.contains("version=1.2\n")) << verifie.sortie.toStdString();
    // Some time has gone by since the 30-day signature, so fewer than 30 full days remain and the
    // count is cut to 29.
    EXPECT_TRUE(verifie.sortie.contains("valid for 29 more days")) << verifie.sortie.toStdString();
    // Both texts are 12 bytes long, so the size in the statement still matches and it takes the
    // SHA-256 to notice the change.
    ecrit(dossier.filePath("CQRoyale.exe"), "another game");
    EXPECT_NE(lance({ "check", "CQRoyale.exe" }, dossier.path()).code, 0);
}

TEST(CqroyaleSign, RefusesWhatItCannotSignWithoutWritingAStatement)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_EQ(lance({ "keygen", "--key", "k" }, dossier.path()).code, 0);
    ecrit(dossier.filePath("CQRoyale.exe"), "the new game");
    ecrit(dossier.filePath("vide.exe"), "");
    // The key lives under "k", which is why rows name it with --key. Refused are a version with a
    // space, a system name with a capital and a space, a missing system, an option without its
    // value, an absent or empty executable, and a duration of 0, 400 or no number.
    const QStringList cas[] = {
        { "sign", "CQRoyale.exe", "1.2 beta", "linux-x86_64", "--key", "k" },
        { "sign", "CQRoyale.exe", "1.2", "Linux x86-64", "--key", "k" },
        { "sign", "CQRoyale.exe", "1.2", "--key", "k" },
        { "sign", "CQRoyale.exe", "1.2", "linux-x86_64" }, // no key at the default place
        { "sign", "missing.exe", "1.2", "linux-x86_64", "--key", "k" },
        { "sign", "vide.exe", "1.2", "linux-x86_64", "--key", "k" },
        { "sign", "CQRoyale.exe", "1.2", "linux-x86_64", "--key" },
        { "sign", "CQRoyale.exe", "1.2", "linux-x86_64", "--key", "k", "--days", "0" },
        { "sign", "CQRoyale.exe", "1.2", "linux-x86_64", "--key", "k", "--days", "400" },
        { "sign", "CQRoyale.exe", "1.2", "linux-x86_64", "--key", "k", "--days", "soon" },
    };
    for (const QStringList &arguments : cas) {
        EXPECT_NE(lance(arguments, dossier.path()).code, 0) << arguments.join(' ').toStdString();
        // No row may succeed in this folder, so a .sig found here was written by a command that
        // should have refused before writing.
        EXPECT_FALSE(QFile::exists(dossier.filePath("CQRoyale.exe.sig")))
            << arguments.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(dossier.filePath("vide.exe.sig"))) << arguments.join(' ').toStdString();
    }
}

} // namespace
