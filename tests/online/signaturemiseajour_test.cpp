/*
 * Checks the signed statement that must accompany an update. signeDeclaration writes a signature
 * line followed by the statement's text; litDeclaration gives the statement back only if the
 * signature fits the public key and the text has the one accepted form. refusDeclaration then
 * compares a verified statement with the running version, the announced one, the newest verified
 * so far, the system and the clock. The remaining tests cover what these steps rest on: comparing
 * versions, keys as text and the digest of a file.
 */
#include "online/signaturemiseajour.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <functional>
#include <gtest/gtest.h>
#include <sodium.h>

namespace
{

// Gives the 32 raw bytes; where a statement's text is expected, the tests call toHex() on them.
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
    // Parts compare as numbers, so 1.10 is above 1.9, and a missing part counts as 0, so 1.1
    // equals 1.1.0. Either text being malformed, or a part too large to hold, gives no result
    // rather than "equal" or "older".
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
    // The test framework builds a new fixture for each test, so each one has its own key pair.
    cq::PaireDeCles cles = cq::genereCles();
    // The length is given because the text has a zero byte in the middle: 10 + 1 + 10 = 21 bytes.
    // Without it the array would end at "a new game".
    QByteArray executable = QByteArray("a new game\0with bytes", 21);
    // Must stay below executable: members are initialized in the order they are declared, and this
    // one reads its size and digest.
    const cq::DeclarationMiseAJour declaration { QStringLiteral("1.2"), QStringLiteral("linux-x86_64"),
        executable.size(), sha256(executable), QDateTime(QDate(2027, 1, 31), QTime(12, 0), Qt::UTC) };
};

TEST_F(Signature, AStatementReadsBackWhatWasSignedExactly)
{
    ASSERT_EQ(cles.publique.size(), 32);
    ASSERT_EQ(cles.secrete.size(), 64);
    // The file's first line is the signature; what follows the first line break is the signed
    // text, byte for byte.
    const QByteArray fichier = cq::signeDeclaration(declaration, cles.secrete);
    EXPECT_EQ(fichier.mid(fichier.indexOf('\n') + 1),
        "cqroyale-update-statement 1\nversion=1.2\nsystem=linux-x86_64\nsize=21\nsha256="
            + sha256(executable).toHex() + "\nexpires=2027-01-31T12:00:00Z\n");
    EXPECT_EQ(cq::litDeclaration(fichier, cles.publique), declaration);
    // This build's own system is one a statement can name.
    cq::DeclarationMiseAJour ici = declaration;
    ici.systeme = cq::systemePropre();
    EXPECT_EQ(cq::litDeclaration(cq::signeDeclaration(ici, cles.secrete), cles.publique), ici);
}

TEST_F(Signature, OnlyTheUnchangedStatementSignedWithTheBuildsKeyPasses)
{
    const cq::PaireDeCles autres = cq::genereCles();
    const QByteArray bon = cq::signeDeclaration(declaration, cles.secrete);
    QByteArray versionChangee = bon;
    versionChangee.replace("version=1.2", "version=1.3");
    QByteArray abimee = bon;
    // "signature=" takes places 0 to 9, so place 12 is the third base64 character. Choosing
    // between A and B makes sure that the character really changes.
    abimee[12] = abimee[12] == 'A' ? 'B' : 'A';
    // A message of another kind signed with the same key, as the signature
    // files before the statements were: the version's text and the digest.
    auto signeAutreChose = [this](const QByteArray &message) {
        // Lays the file out as signeDeclaration does, with a genuine signature by the right key.
        // Only the form of the message is left as a reason to refuse it.
        QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
            reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
            reinterpret_cast<const unsigned char *>(cles.secrete.constData()));
        return "signature=" + signature.toBase64() + "\n" + message;
    };
    // The opening line "cqroyale-update-statement 1" and its line break are 28 characters; the
    // rest starts at "version=".
    const QByteArray sansEnTete = cq::texteDeclaration(declaration).mid(28);
    struct Cas {
        const char *cas;
        QByteArray fichier, cle;
        bool valide;
    };
    // The signature covers all the text after its own line, so an added line or changed line
    // breaks spoil it as much as another version does. In the last signature-only case, 10 skips
    // "signature=" and 88 is the base64 length of 64 bytes.
    const Cas cas[] = {
        { "signed with the build's key", bon, cles.publique, true },
        { "another key", bon, autres.publique, false },
        { "a build without key", bon, {}, false },
        { "the version changed after signing", versionChangee, cles.publique, false },
        { "a damaged signature", abimee, cles.publique, false },
        { "a line added", bon + "extra=1\n", cles.publique, false },
        { "line breaks of another system", QByteArray(bon).replace("\n", "\r\n"), cles.publique, false },
        { "the signed fields without the statement's line", signeAutreChose(sansEnTete), cles.publique,
            false },
        { "the former signature's message", signeAutreChose("1.2" + sha256(executable)), cles.publique,
            false },
        { "the former signature file", "version=1.2\nsignature=" + bon.mid(10, 88) + "\n", cles.publique,
            false },
        { "a page of the server", "<html>404 Not Found</html>", cles.publique, false },
        { "nothing", "", cles.publique, false },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(cq::litDeclaration(c.fichier, c.cle).has_value(), c.valide) << c.cas;
}

TEST_F(Signature, AStatementOfAnyOtherFormIsRefused)
{
    const QByteArray bon = cq::texteDeclaration(declaration);
    // Shows that the unchanged text is accepted, so each refusal below comes from the one change
    // made to it. No signature is involved here.
    ASSERT_TRUE(cq::litTexteDeclaration(bon));
    auto remplace
        = [&bon](const char *avant, const char *apres) { return QByteArray(bon).replace(avant, apres); };
    const QByteArray hex = sha256(executable).toHex();
    // Each value has a single accepted spelling: no leading zero or plus sign in the size,
    // lower-case hex, and a UTC time ending in Z. T24:00:00Z is refused although it could be read
    // as midnight of the next day. 99999999999999 would fit 64 bits, so the size has a lower
    // ceiling than its type. The last line break is required as well.
    const QByteArray cas[] = {
        remplace("cqroyale-update-statement 1", "cqroyale-update-statement 2"),
        remplace("version=1.2\n", ""),
        remplace("version=1.2\n", "version=1.2\nversion=1.3\n"),
        remplace("version=1.2\n", "version=1.2\nchannel=beta\n"),
        remplace("version=1.2\n", "version=1.2\n\n"),
        remplace("version=1.2", "version=1.2beta"),
        remplace("version=1.2", "version = 1.2"),
        remplace("version=1.2", "version=1..2"),
        remplace("system=linux-x86_64", "system=Linux-x86_64"),
        remplace("system=linux-x86_64", "system=linux"),
        remplace("size=21", "size=0"),
        remplace("size=21", "size=021"),
        remplace("size=21", "size=+21"),
        remplace("size=21", "size=99999999999999"),
        remplace(hex, hex.toUpper()),
        remplace(hex, hex.left(62)),
        remplace("T12:00:00Z", "T12:00:00"),
        remplace("T12:00:00Z", "T12:00:00+01:00"),
        remplace("2027-01-31", "2027-02-31"),
        remplace("T12:00:00Z", "T24:00:00Z"),
        bon.chopped(1),
        "",
    };
    for (const QByteArray &texte : cas)
        EXPECT_FALSE(cq::litTexteDeclaration(texte)) << texte.toStdString();
}

TEST_F(Signature, AVerifiedStatementIsRefusedUnlessItIsTheAnnouncedNewerVersionForThisSystemStillValid)
{
    using Refus = cq::RefusMiseAJour;
    // One second before the end is the last whole second at which the statement is still valid;
    // the end itself already counts as expired.
    const QDateTime avant = declaration.expiration.addSecs(-1);
    // In order: the running version, the announced one, the newest verified so far (empty for none
    // yet), this system and the current time.
    const cq::AttentesMiseAJour attendu { "1.1", "1.2", "", "linux-x86_64", avant };
    struct Cas {
        const char *cas;
        // Edits the statement, the expectations or both. The cases with an old version change both
        // together, so that the announcement still matches and only the "not newer" rule is
        // broken.
        std::function<void(cq::DeclarationMiseAJour &, cq::AttentesMiseAJour &)> change;
        Refus refus;
    };
    // No case breaks more than one rule, so the table does not settle which reason is given when
    // several apply. The announced version is compared by value after trimming: " 1.2" and "1.2.0"
    // both match 1.2. A newest verified version equal to the statement's passes, and one that
    // cannot be read is ignored.
    const Cas cas[] = {
        { "as expected", [](auto &, auto &) {}, Refus::Aucun },
        { "the version reply with blanks around", [](auto &, auto &a) { a.versionAnnoncee = " 1.2\t"; },
            Refus::Aucun },
        { "the version reply in another spelling", [](auto &, auto &a) { a.versionAnnoncee = "1.2.0"; },
            Refus::Aucun },
        { "the newest verified so far", [](auto &, auto &a) { a.versionVerifiee = "1.2"; }, Refus::Aucun },
        { "newer than the newest verified", [](auto &, auto &a) { a.versionVerifiee = "1.1.5"; },
            Refus::Aucun },
        { "a newest verified that is no version", [](auto &, auto &a) { a.versionVerifiee = "1.3beta"; },
            Refus::Aucun },
        { "the moment it expires", [this](auto &, auto &a) { a.maintenant = declaration.expiration; },
            Refus::Expiree },
        { "a year after", [this](auto &, auto &a) { a.maintenant = declaration.expiration.addYears(1); },
            Refus::Expiree },
        // The player's clock in another zone: the moment counts, not its digits.
        { "one second before, on a clock an hour ahead",
            [this](
                auto &, auto &a) { a.maintenant = declaration.expiration.addSecs(-1).toOffsetFromUtc(3600); },
            Refus::Aucun },
        { "another system", [](auto &d, auto &) { d.systeme = "windows-x86_64"; }, Refus::AutreSysteme },
        { "another processor", [](auto &d, auto &) { d.systeme = "linux-arm64"; }, Refus::AutreSysteme },
        { "the running version", [](auto &d, auto &a) { d.version = a.versionAnnoncee = "1.1"; },
            Refus::PasPlusRecente },
        { "an older version", [](auto &d, auto &a) { d.version = a.versionAnnoncee = "1.0.9"; },
            Refus::PasPlusRecente },
        { "another version than announced", [](auto &, auto &a) { a.versionAnnoncee = "1.3"; },
            Refus::PasLaVersionAnnoncee },
        { "no version announced", [](auto &, auto &a) { a.versionAnnoncee = ""; },
            Refus::PasLaVersionAnnoncee },
        { "an announcement that is no version", [](auto &, auto &a) { a.versionAnnoncee = "1.2<br>"; },
            Refus::PasLaVersionAnnoncee },
        // 1.3 was verified once: a server still handing out 1.2 rolls back.
        { "older than one verified before", [](auto &, auto &a) { a.versionVerifiee = "1.3"; },
            Refus::PlusAncienneQueVerifiee },
    };
    for (const Cas &c : cas) {
        // Fresh copies for each case, so one case's change does not reach the next.
        cq::DeclarationMiseAJour d = declaration;
        cq::AttentesMiseAJour a = attendu;
        c.change(d, a);
        EXPECT_EQ(cq::refusDeclaration(d, a), c.refus) << c.cas;
    }
}

TEST_F(Signature, KeysAsTextReadBackOnlyAtTheirSize)
{
    // The decoded size tells the two kinds apart, 32 bytes for a public key and 64 for a secret
    // one, so a key given to the wrong reader is refused. A line break at the end, as in a text
    // file, is accepted.
    EXPECT_EQ(cq::litClePublique(cq::texteCle(cles.publique)), cles.publique);
    EXPECT_EQ(cq::litCleSecrete(cq::texteCle(cles.secrete) + "\n"), cles.secrete);
    EXPECT_FALSE(cq::litClePublique(cq::texteCle(cles.secrete)));
    EXPECT_FALSE(cq::litCleSecrete(cq::texteCle(cles.publique)));
    EXPECT_FALSE(cq::litClePublique("not base64 at all!"));
    EXPECT_FALSE(cq::litClePublique(""));
}

TEST_F(Signature, TheDigestCoversWhatTheFileStillHolds)
{
    // The buffer reads the fixture's own array through a pointer, and it has to be open before the
    // digest is taken. The zero byte inside must count like the other bytes.
    QBuffer fichier(&executable);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(cq::empreinte(fichier), sha256(executable));
}

} // namespace
