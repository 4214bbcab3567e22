// The operator's signing command, run as the operator runs it.
#include "online/signaturemiseajour.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

struct Sortie {
    int code = -1;
    QByteArray sortie;
};

Sortie lance(const QStringList &arguments, const QString &dossier)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.start(QStringLiteral(CQ_SIGN_EXE), arguments);
    if (!p.waitForFinished(30000))
        return {};
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput() };
}

QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CqroyaleSign, SignsAnExecutableThatTheGameAcceptsWithThePrintedKey)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const Sortie cles = lance({ "keygen" }, dossier.path());
    ASSERT_EQ(cles.code, 0);
    const auto publique = cq::litClePublique(cles.sortie);
    ASSERT_TRUE(publique);
    EXPECT_EQ(QFile::permissions(dossier.filePath("cqroyale-sign.key")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(cq::litClePublique(lance({ "public" }, dossier.path()).sortie), publique);
    // An existing key is never overwritten.
    EXPECT_NE(lance({ "keygen" }, dossier.path()).code, 0);

    QFile exe(dossier.filePath("CQRoyale.exe"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.write("the new game");
    exe.close();
    ASSERT_EQ(lance({ "sign", "CQRoyale.exe", "1.2" }, dossier.path()).code, 0);
    const auto signature = cq::litSignature(lit(dossier.filePath("CQRoyale.exe.sig")));
    ASSERT_TRUE(signature);
    ASSERT_TRUE(exe.open(QIODevice::ReadOnly));
    EXPECT_EQ(cq::verifieMiseAJour(*signature, cq::empreinte(exe), *publique, QStringLiteral("1.1")),
        cq::Verification::Valide);
}

TEST(CqroyaleSign, RefusesWhatItCannotSignWithoutWritingASignature)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_EQ(lance({ "keygen", "--key", "k" }, dossier.path()).code, 0);
    QFile exe(dossier.filePath("CQRoyale.exe"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    const QStringList cas[] = {
        { "sign", "CQRoyale.exe", "1.2 beta", "--key", "k" },
        { "sign", "CQRoyale.exe", "1.2" }, // no key at the default place
        { "sign", "missing.exe", "1.2", "--key", "k" },
        { "sign", "CQRoyale.exe", "--key", "k" },
        { "sign", "CQRoyale.exe", "1.2", "--key" },
    };
    for (const QStringList &arguments : cas) {
        EXPECT_NE(lance(arguments, dossier.path()).code, 0) << arguments.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(dossier.filePath("CQRoyale.exe.sig")))
            << arguments.join(' ').toStdString();
    }
}

} // namespace
