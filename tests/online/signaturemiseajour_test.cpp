#include "online/signaturemiseajour.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace
{

using cq::Verification;

QByteArray sha256(const QByteArray &contenu)
{
    return QCryptographicHash::hash(contenu, QCryptographicHash::Sha256);
}

TEST(CompareVersions, ComparesNumberByNumber)
{
    struct Cas {
        const char *a, *b;
        std::optional<int> attendu;
    };
    const Cas cas[] = {
        { "1.2", "1.1", 1 },
        { "1.10", "1.9", 1 },
        { "1.1", "1.1.0", 0 },
        { "1.1", "1.1.1", -1 },
        { "2", "1.99", 1 },
        { "01.2", "1.2", 0 },
        // Texts that are not dotted numbers compare with nothing.
        { " 1.2", "1.1", std::nullopt },
        { "1.2beta", "1.1", std::nullopt },
        { "1..2", "1.1", std::nullopt },
        { "", "1.1", std::nullopt },
        { "1.1", "-1", std::nullopt },
        { "1.9999999999", "1.1", std::nullopt },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(cq::compareVersions(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.attendu)
            << c.a << " vs " << c.b;
}

class Signature : public ::testing::Test
{
protected:
    cq::PaireDeCles cles = cq::genereCles();
    QByteArray executable = QByteArray("a new game\0with bytes", 21);
};

TEST_F(Signature, OnlyTheSignedNewerExecutablePassesWithTheBuildsKey)
{
    const cq::PaireDeCles autres = cq::genereCles();
    ASSERT_EQ(cles.publique.size(), 32);
    ASSERT_EQ(cles.secrete.size(), 64);
    const cq::SignatureMiseAJour bonne = cq::signe(QStringLiteral("1.2"), sha256(executable), cles.secrete);
    QByteArray autreExecutable = executable;
    autreExecutable[0] = 'A';
    cq::SignatureMiseAJour versionChangee = bonne;
    versionChangee.version = QStringLiteral("1.3");
    cq::SignatureMiseAJour abimee = bonne;
    abimee.signature[10] = char(abimee.signature[10] ^ 1);
    struct Cas {
        const char *cas;
        cq::SignatureMiseAJour signature;
        QByteArray empreinte, cle;
        QString versionPropre;
        Verification attendu;
    };
    const Cas cas[] = {
        { "signed, newer", bonne, sha256(executable), cles.publique, "1.1", Verification::Valide },
        { "another executable", bonne, sha256(autreExecutable), cles.publique, "1.1", Verification::Fausse },
        // An old signed build cannot be passed off as a newer version.
        { "another version text", versionChangee, sha256(executable), cles.publique, "1.1",
            Verification::Fausse },
        { "a damaged signature", abimee, sha256(executable), cles.publique, "1.1", Verification::Fausse },
        { "another key", bonne, sha256(executable), autres.publique, "1.1", Verification::Fausse },
        { "a build without key", bonne, sha256(executable), {}, "1.1", Verification::Fausse },
        { "no digest", bonne, {}, cles.publique, "1.1", Verification::Fausse },
        { "the same version", bonne, sha256(executable), cles.publique, "1.2", Verification::PasPlusRecente },
        { "an older version", bonne, sha256(executable), cles.publique, "1.10",
            Verification::PasPlusRecente },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(cq::verifieMiseAJour(c.signature, c.empreinte, c.cle, c.versionPropre), c.attendu) << c.cas;
}

TEST_F(Signature, TheSignatureFileReadsBackWhatWasWritten)
{
    const auto s = cq::signe(QStringLiteral("1.2"), sha256(executable), cles.secrete);
    const QByteArray texte = cq::texteSignature(s);
    const auto lue = cq::litSignature(texte);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->version, s.version);
    EXPECT_EQ(lue->signature, s.signature);
    // Written on another system, with its line breaks.
    QByteArray crlf = texte;
    crlf.replace("\n", "\r\n");
    EXPECT_TRUE(cq::litSignature(crlf));
}

TEST_F(Signature, ASignatureFileOfAnyOtherFormIsRefused)
{
    const QByteArray sig
        = cq::signe(QStringLiteral("1.2"), sha256(executable), cles.secrete).signature.toBase64();
    const QByteArray courte = QByteArray(63, 'x').toBase64();
    const QByteArray cas[] = {
        "",
        "version=1.2\n",
        "signature=" + sig + "\n",
        "version=1.2\nsignature=" + courte + "\n",
        "version=1.2\nsignature=" + sig.left(sig.size() - 4) + "\n",
        "version=1.2\nsignature=" + sig + "!\n",
        "version=1.2 beta\nsignature=" + sig + "\n",
        "version=1.2\nsignature=" + sig + "\nversion=1.3\n",
        "version=1.2\nsignature=" + sig + "\nextra=1\n",
        "<html>404 Not Found</html>",
    };
    for (const QByteArray &texte : cas)
        EXPECT_FALSE(cq::litSignature(texte)) << texte.toStdString();
}

TEST_F(Signature, KeysAsTextReadBackOnlyAtTheirSize)
{
    EXPECT_EQ(cq::litClePublique(cq::texteCle(cles.publique)), cles.publique);
    EXPECT_EQ(cq::litCleSecrete(cq::texteCle(cles.secrete) + "\n"), cles.secrete);
    EXPECT_FALSE(cq::litClePublique(cq::texteCle(cles.secrete)));
    EXPECT_FALSE(cq::litCleSecrete(cq::texteCle(cles.publique)));
    EXPECT_FALSE(cq::litClePublique("not base64 at all!"));
    EXPECT_FALSE(cq::litClePublique(""));
}

TEST_F(Signature, TheDigestCoversWhatTheFileStillHolds)
{
    QBuffer fichier(&executable);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(cq::empreinte(fichier), sha256(executable));
}

} // namespace
