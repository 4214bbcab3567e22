// cqroyale-sign: the operator's signing command. The secret key stays with the
// operator; the server's download folder gets the executable and its ".sig".
#include "online/signaturemiseajour.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <optional>

namespace
{

constexpr int kSortieEchec = 1;
constexpr int kSortieUsage = 2;
const QString kCleParDefaut = QStringLiteral("cqroyale-sign.key");

const char kUsage[] = "Usage:\n"
                      "  cqroyale-sign keygen [--key FILE]\n"
                      "      makes a key pair: the secret key goes to FILE (cqroyale-sign.key by default,\n"
                      "      never overwritten, readable by you alone); the public key is printed, for\n"
                      "      the game's build setting CQ_UPDATE_PUBLIC_KEY\n"
                      "  cqroyale-sign public [--key FILE]\n"
                      "      prints the public key of the secret key in FILE\n"
                      "  cqroyale-sign sign EXECUTABLE VERSION [--key FILE]\n"
                      "      writes EXECUTABLE.sig: the signature of VERSION (numbers and dots, after\n"
                      "      the version of the games to update) and of the executable's contents\n";

int echec(const QString &message)
{
    std::fprintf(stderr, "cqroyale-sign: %s\n", qPrintable(message));
    return kSortieEchec;
}

std::optional<QByteArray> litCle(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return cq::litCleSecrete(f.read(4096));
}

int keygen(const QString &chemin)
{
    const cq::PaireDeCles cles = cq::genereCles();
    if (cles.secrete.isEmpty())
        return echec(QStringLiteral("the cryptographic library cannot start"));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return echec(QStringLiteral("cannot create %1 (an existing key is never overwritten)").arg(chemin));
    if (f.write(cq::texteCle(cles.secrete) + '\n') < 0 || !f.flush())
        return echec(QStringLiteral("cannot write %1").arg(chemin));
    std::printf("%s\n", cq::texteCle(cles.publique).constData());
    std::fprintf(stderr, "cqroyale-sign: secret key written to %s; keep it out of every repository\n",
        qPrintable(chemin));
    return 0;
}

int publique(const QString &chemin)
{
    const auto cle = litCle(chemin);
    if (!cle)
        return echec(QStringLiteral("%1 holds no secret key").arg(chemin));
    // The secret key ends with its public key.
    std::printf("%s\n", cq::texteCle(cle->right(32)).constData());
    return 0;
}

int signeFichier(const QString &executable, const QString &version, const QString &chemin)
{
    const auto cle = litCle(chemin);
    if (!cle)
        return echec(QStringLiteral("%1 holds no secret key").arg(chemin));
    if (!cq::compareVersions(version, version))
        return echec(QStringLiteral("the version must be numbers separated by dots, such as 1.2"));
    QFile f(executable);
    if (!f.open(QIODevice::ReadOnly))
        return echec(QStringLiteral("cannot read %1").arg(executable));
    const QByteArray hash = cq::empreinte(f);
    const cq::SignatureMiseAJour signature = cq::signe(version, hash, *cle);
    if (hash.isEmpty() || signature.signature.isEmpty())
        return echec(QStringLiteral("cannot sign %1").arg(executable));
    QSaveFile sortie(executable + QStringLiteral(".sig"));
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(cq::texteSignature(signature)) < 0
        || !sortie.commit())
        return echec(QStringLiteral("cannot write %1.sig").arg(executable));
    std::printf("%s.sig\n", qPrintable(executable));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString cle = kCleParDefaut;
    if (const qsizetype i = args.indexOf(QStringLiteral("--key")); i >= 0) {
        if (i + 1 >= args.size())
            return std::fputs(kUsage, stderr), kSortieUsage;
        cle = args.at(i + 1);
        args.remove(i, 2);
    }
    if (args == QStringList { QStringLiteral("keygen") })
        return keygen(cle);
    if (args == QStringList { QStringLiteral("public") })
        return publique(cle);
    if (args.size() == 3 && args.first() == QStringLiteral("sign"))
        return signeFichier(args.at(1), args.at(2), cle);
    if (args == QStringList { QStringLiteral("--help") }) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return kSortieUsage;
}
