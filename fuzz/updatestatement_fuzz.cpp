// The update's signed statement, as any server may send it: its fields read
// back exactly as the signing command writes them, and a file verifies with
// the game's key only when it holds the one statement that key signed.
#include "fuzz/fuzztarget.h"
#include "online/signaturemiseajour.h"

#include <QCryptographicHash>
#include <sodium.h>

namespace
{

// A fixed key pair, so that the seeds and every run agree.
struct CleFixe {
    QByteArray publique = QByteArray(crypto_sign_PUBLICKEYBYTES, 0);
    QByteArray secrete = QByteArray(crypto_sign_SECRETKEYBYTES, 0);
    CleFixe()
    {
        const QByteArray graine(crypto_sign_SEEDBYTES, 'k');
        if (sodium_init() >= 0)
            crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(publique.data()),
                reinterpret_cast<unsigned char *>(secrete.data()),
                reinterpret_cast<const unsigned char *>(graine.constData()));
    }
};

const CleFixe &cle()
{
    static const CleFixe c;
    return c;
}

const cq::DeclarationMiseAJour &declarationSignee()
{
    static const cq::DeclarationMiseAJour d { QStringLiteral("1.2"), QStringLiteral("linux-x86_64"), 123456,
        QCryptographicHash::hash("the new game", QCryptographicHash::Sha256),
        QDateTime(QDate(2027, 1, 31), QTime(12, 0), Qt::UTC) };
    return d;
}

} // namespace

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    const QByteArray fichier = signeDeclaration(declarationSignee(), cle().secrete);
    DeclarationMiseAJour autre = declarationSignee();
    autre.version = QStringLiteral("10.0.3");
    autre.systeme = QStringLiteral("linux-arm64");
    autre.taille = 1;
    return { fichier.toStdString(), texteDeclaration(declarationSignee()).toStdString(),
        texteDeclaration(autre).toStdString(), "signature=\n" };
}

std::vector<std::string> dictionary()
{
    return { kEnTeteDeclaration, "signature=", "version=", "system=", "size=", "sha256=", "expires=", "\n",
        "linux-x86_64", "T00:00:00Z" };
}

} // namespace cq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto d = litTexteDeclaration(octets))
        fuzz::require(texteDeclaration(*d) == octets, "a statement reads back as the bytes it was read from");
    if (const auto d = litDeclaration(octets, cle().publique))
        fuzz::require(*d == declarationSignee(), "only the statement the key signed verifies with it");
    return 0;
}
