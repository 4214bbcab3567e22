// cqroyale-sign: the operator's signing command. The secret key stays with the
// operator; the server's download folder gets the executable and its ".sig",
// the signed statement the game checks before it fetches the executable.
#include "online/signaturemiseajour.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <optional>

namespace
{

// A command that was understood but failed gives 1, a command line that was not gives 2, so a
// script can tell them apart.
constexpr int kSortieEchec = 1;
constexpr int kSortieUsage = 2;
const QString kCleParDefaut = QStringLiteral("cqroyale-sign.key");
// A statement is believed this long unless told otherwise: re-signed every
// month, a missed run still leaves a month before the games refuse it.
constexpr int kJoursParDefaut = 60;
constexpr int kJoursMax = 366;

// The default key name and the 60 and 366 days are written out here; change them together with the
// constants above.
const char kUsage[]
    = "Usage:\n"
      "  cqroyale-sign keygen [--key FILE]\n"
      "      makes a key pair: the secret key goes to FILE (cqroyale-sign.key by default,\n"
      "      never overwritten, readable by you alone); the public key is printed, for\n"
      "      the game's build setting CQ_UPDATE_PUBLIC_KEY\n"
      "  cqroyale-sign public [--key FILE]\n"
      "      prints the public key of the secret key in FILE\n"
      "  cqroyale-sign sign EXECUTABLE VERSION SYSTEM [--days N] [--key FILE]\n"
      "      writes EXECUTABLE.sig: the signed statement of VERSION (numbers and dots, after\n"
      "      the version of the games to update, the server's version setting), SYSTEM\n"
      "      (the system and processor the build is for: linux-x86_64, linux-arm64...),\n"
      "      the executable's size and SHA-256, and the moment after which games refuse\n"
      "      it: N days from now (60 by default, at most 366)\n"
      "  cqroyale-sign check EXECUTABLE [--key FILE]\n"
      "      prints the statement of EXECUTABLE.sig and succeeds only when it verifies with\n"
      "      the key, names this executable and has not expired\n";

// Returns the exit code so that a command can report and leave in one statement. Messages go to
// stderr, which keeps stdout for results.
int echec(const QString &message)
{
    std::fprintf(stderr, "cqroyale-sign: %s\n", qPrintable(message));
    return kSortieEchec;
}

// Reads at most 4096 bytes, so a large file named by mistake is not loaded whole. A file that
// cannot be opened and one without a key both give nothing.
std::optional<QByteArray> litCle(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return cq::litCleSecrete(f.read(4096));
}

// The pair is made before the file is created, so a library that cannot start leaves no empty key
// file behind.
int keygen(const QString &chemin)
{
    const cq::PaireDeCles cles = cq::genereCles();
    if (cles.secrete.isEmpty())
        return echec(QStringLiteral("the cryptographic library cannot start"));
    QFile f(chemin);
    // NewOnly makes the open fail when the file exists, in one step with its creation. The
    // permissions are given at creation too, so there is no moment when others could read the key.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return echec(QStringLiteral("cannot create %1 (an existing key is never overwritten)").arg(chemin));
    // QFile buffers what it writes; the flush brings out a full disk before the public key is
    // printed as if all were well.
    if (f.write(cq::texteCle(cles.secrete) + '\n') < 0 || !f.flush())
        return echec(QStringLiteral("cannot write %1").arg(chemin));
    std::printf("%s\n", cq::texteCle(cles.publique).constData());
    std::fprintf(stderr, "cqroyale-sign: secret key written to %s; keep it out of every repository\n",
        qPrintable(chemin));
    return 0;
}

// Works from the secret key file alone, so the line keygen printed can be had again at any time.
int publique(const QString &chemin)
{
    const auto cle = litCle(chemin);
    if (!cle)
        return echec(QStringLiteral("%1 holds no secret key").arg(chemin));
    // The secret key ends with its public key.
    std::printf("%s\n", cq::texteCle(cle->right(32)).constData());
    return 0;
}

std::optional<QByteArray> litFichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// valeurs holds the version, then the system; main passes exactly these two. The .sig file is
// written only after the signed statement has been read back and found equal.
int signeFichier(const QString &executable, const QStringList &valeurs, int jours, const QString &chemin)
{
    const auto cle = litCle(chemin);
    if (!cle)
        return echec(QStringLiteral("%1 holds no secret key").arg(chemin));
    if (jours < 1 || jours > kJoursMax)
        return echec(QStringLiteral("--days takes 1 to %1 days").arg(kJoursMax));
    QFile f(executable);
    if (!f.open(QIODevice::ReadOnly))
        return echec(QStringLiteral("cannot read %1").arg(executable));
    // Size and hash come from the same open file. The expiry is counted in whole seconds of UTC:
    // 60 days add 60 × 86400 = 5184000 seconds.
    const cq::DeclarationMiseAJour declaration { valeurs.at(0), valeurs.at(1), f.size(), cq::empreinte(f),
        QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + qint64(jours) * 86400, Qt::UTC) };
    // What the game would not read back is never published.
    const QByteArray fichier = cq::signeDeclaration(declaration, *cle);
    // Read back with the public half of the key, the last 32 bytes, as a game holding only that
    // half would do.
    const auto relue = cq::litDeclaration(fichier, cle->right(32));
    if (!relue || *relue != declaration) {
        // The refusal is already decided; these tests only choose the message. Comparing the
        // version with itself gives no result when its form cannot be read.
        if (!cq::compareVersions(declaration.version, declaration.version))
            return echec(QStringLiteral("the version must be numbers separated by dots, such as 1.2"));
        if (declaration.taille < 1)
            return echec(QStringLiteral("%1 is empty").arg(executable));
        return echec(
            QStringLiteral("cannot sign %1 for version '%2' and system '%3' (a system is two words of "
                           "lower-case letters and digits joined by '-', such as linux-x86_64)")
                .arg(executable, declaration.version, declaration.systeme));
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves an
    // earlier .sig as it was.
    QSaveFile sortie(executable + QStringLiteral(".sig"));
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(fichier) < 0 || !sortie.commit())
        return echec(QStringLiteral("cannot write %1.sig").arg(executable));
    std::printf("%s.sig: version %s for %s, expires %s\n", qPrintable(executable),
        qPrintable(declaration.version), qPrintable(declaration.systeme),
        qPrintable(declaration.expiration.toString(Qt::ISODate)));
    return 0;
}

// The signature is checked first, then size and hash, then the expiry. The statement is printed
// after the first of these, so it can be read even when a later check fails.
int verifieFichier(const QString &executable, const QString &chemin)
{
    const auto cle = litCle(chemin);
    if (!cle)
        return echec(QStringLiteral("%1 holds no secret key").arg(chemin));
    const auto fichier = litFichier(executable + QStringLiteral(".sig"));
    if (!fichier)
        return echec(QStringLiteral("cannot read %1.sig").arg(executable));
    const auto declaration = cq::litDeclaration(*fichier, cle->right(32));
    if (!declaration)
        return echec(QStringLiteral("%1.sig is no statement signed with this key").arg(executable));
    // Leaves out the first line of the file. Without a newline indexOf gives -1, and the text is
    // printed from its start.
    std::fputs(fichier->mid(fichier->indexOf('\n') + 1).constData(), stdout);
    QFile f(executable);
    if (!f.open(QIODevice::ReadOnly))
        return echec(QStringLiteral("cannot read %1").arg(executable));
    // The size is compared first: when it differs, the whole file need not be hashed.
    if (f.size() != declaration->taille || cq::empreinte(f) != declaration->sha256)
        return echec(QStringLiteral("%1.sig names another executable").arg(executable));
    // The moment of expiry itself already counts as expired.
    const qint64 reste = QDateTime::currentDateTimeUtc().secsTo(declaration->expiration);
    if (reste <= 0)
        return echec(QStringLiteral("%1.sig has expired: sign it again").arg(executable));
    // Whole days, rounded down: 36 hours left print 1, and less than a day prints 0 though the
    // statement still holds.
    std::printf("valid for %lld more days\n", reste / 86400);
    return 0;
}

} // namespace

// The options are taken out first, so they may stand anywhere on the line; what remains must then
// match a command exactly.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // "--NAME VALUE" taken out of the arguments; false when the value is missing.
    auto option = [&args](const QString &nom, QString &valeur) {
        // An absent option is no error: valeur keeps the default its caller put in it. Only the
        // first occurrence is taken out.
        const qsizetype i = args.indexOf(nom);
        if (i < 0)
            return true;
        if (i + 1 >= args.size())
            return false;
        valeur = args.at(i + 1);
        args.remove(i, 2);
        return true;
    };
    QString cle = kCleParDefaut;
    QString jours = QString::number(kJoursParDefaut);
    if (!option(QStringLiteral("--key"), cle) || !option(QStringLiteral("--days"), jours))
        return std::fputs(kUsage, stderr), kSortieUsage;
    bool joursLus = false;
    // Only sign asks whether the number could be read. "--days abc" ends in the usage text and 2,
    // while "--days 400" reaches signeFichier, which refuses it with 1.
    const int nombreJours = jours.toInt(&joursLus);
    if (args == QStringList { QStringLiteral("keygen") })
        return keygen(cle);
    if (args == QStringList { QStringLiteral("public") })
        return publique(cle);
    // Four words: sign, the executable, the version and the system; mid(2) passes on the last two.
    if (args.size() == 4 && args.first() == QStringLiteral("sign") && joursLus)
        return signeFichier(args.at(1), args.mid(2), nombreJours, cle);
    if (args.size() == 2 && args.first() == QStringLiteral("check"))
        return verifieFichier(args.at(1), cle);
    // Help that was asked for is a result, on stdout with 0; the same text after a mistake goes to
    // stderr with 2.
    if (args == QStringList { QStringLiteral("--help") }) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return kSortieUsage;
}
