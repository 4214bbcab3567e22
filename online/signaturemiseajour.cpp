/*
 * Writes, signs and checks the text statements that describe an update, and decides whether a
 * checked one may be used. The table kChamps drives both directions: texteDeclaration walks it to
 * write the lines, litTexteDeclaration looks keys and forms up in it. A signed file goes through
 * litDeclaration, which checks the signature over the raw bytes before it parses them;
 * refusDeclaration then compares the fields with what the installation knows. Signing, checking
 * and key making all go through moduleSignature, and without that library they yield nothing.
 */
#include "online/signaturemiseajour.h"

#include "game/moduleembarque.h"
#include "online/modulesignature.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSysInfo>
#include <algorithm>
// The sizes only: the functions are the signature library's.
#include <sodium.h>

// The signature library's bytes, put inside the executable by the build
// (cq_carried_library, in CMakeLists.txt).
extern "C" const char cq_module_signature_debut[];
extern "C" const char cq_module_signature_fin[];

namespace cq
{

// A null result is kept like a good one: the static is set once, so later calls do not try the
// load again.
const ModuleSignature *moduleSignature()
{
    // Loaded once, for the whole run; never unloaded.
    static const ModuleSignature *const module = chargeModuleEmbarque<ModuleSignature>(
        QByteArrayView(cq_module_signature_debut, cq_module_signature_fin - cq_module_signature_debut),
        "cqroyale-signature", "cq_module_signature", kVersionModuleSignature,
        "the signature library cannot be loaded, no update can be checked");
    return module;
}

namespace
{

    // A version: numbers of up to 9 digits, separated by dots.
    constexpr char kFormeVersion[] = "[0-9]{1,9}(\\.[0-9]{1,9})*";

    // anchoredPattern makes the whole text match, so "1.2b" or "1.2" with a line feed gives none.
    // Nine digits a number always fit a qint64, so toLongLong cannot overflow.
    std::optional<QList<qint64>> numeros(const QString &version)
    {
        static const QRegularExpression forme(
            QRegularExpression::anchoredPattern(QLatin1String(kFormeVersion)));
        if (!forme.match(version).hasMatch())
            return std::nullopt;
        QList<qint64> n;
        for (const QString &partie : version.split(QLatin1Char('.')))
            n.append(partie.toLongLong());
        return n;
    }

    // Strict decoding: one character outside the alphabet refuses the text, where Qt would by
    // default skip it. Blanks around it are dropped first, so a key file may end with a line feed.
    std::optional<QByteArray> litBase64(const QByteArray &texte, qsizetype taille)
    {
        const auto decode
            = QByteArray::fromBase64Encoding(texte.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decode || decode.decoded.size() != taille)
            return std::nullopt;
        return decode.decoded;
    }

    const QByteArray kCleSignature = QByteArrayLiteral("signature=");

    // The fields of a statement, in the order they are written.
    enum class Champ { Version, Systeme, Taille, Sha256, Expiration };
    struct FormeChamp {
        Champ champ;
        const char *cle;
        const char *forme;
    };
    // A new field takes an entry here, a case in texteDeclaration and a read in
    // litTexteDeclaration; a program with the old table refuses the new statements, as it does not
    // know the key.
    constexpr FormeChamp kChamps[] = {
        { Champ::Version, "version", kFormeVersion },
        { Champ::Systeme, "system", "[a-z0-9_]{1,32}-[a-z0-9_]{1,32}" },
        // Up to a terabyte: a size no longer than a qint64 could ever hold.
        { Champ::Taille, "size", "[1-9][0-9]{0,12}" },
        { Champ::Sha256, "sha256", "[0-9a-f]{64}" },
        { Champ::Expiration, "expires", "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z" },
    };
    bool formeValide(const FormeChamp &f, const QString &valeur)
    {
        const QRegularExpression forme(QRegularExpression::anchoredPattern(QLatin1String(f.forme)));
        return forme.match(valeur).hasMatch();
    }

    // The sizes are tested before the call because the library gets bare pointers and reads a
    // fixed number of bytes. Its answer 0 means the signature holds; a library that did not load
    // makes this false.
    bool verifie(const QByteArray &signature, const QByteArray &message, const QByteArray &clePublique)
    {
        const ModuleSignature *sodium = moduleSignature();
        return sodium && signature.size() == crypto_sign_BYTES
            && clePublique.size() == crypto_sign_PUBLICKEYBYTES
            && sodium->verifie(reinterpret_cast<const unsigned char *>(signature.constData()),
                   reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
                   reinterpret_cast<const unsigned char *>(clePublique.constData()))
            == 0;
    }

} // namespace

QByteArray texteDeclaration(const DeclarationMiseAJour &d)
{
    QByteArray texte = QByteArray(kEnTeteDeclaration) + '\n';
    for (const FormeChamp &f : kChamps) {
        QByteArray valeur;
        switch (f.champ) {
        case Champ::Version:
            valeur = d.version.toUtf8();
            break;
        case Champ::Systeme:
            valeur = d.systeme.toUtf8();
            break;
        case Champ::Taille:
            valeur = QByteArray::number(d.taille);
            break;
        case Champ::Sha256:
            valeur = d.sha256.toHex();
            break;
        case Champ::Expiration:
            // Turned to UTC first, so Qt ends the text with "Z": 13:00:00 at +01:00 is written
            // 12:00:00Z, the form the reader accepts.
            valeur = d.expiration.toUTC().toString(Qt::ISODate).toLatin1();
            break;
        }
        texte += QByteArray(f.cle) + '=' + valeur + '\n';
    }
    return texte;
}

std::optional<DeclarationMiseAJour> litTexteDeclaration(const QByteArray &texte)
{
    // Every line ends with its line feed, the last one too.
    if (!texte.endsWith('\n'))
        return std::nullopt;
    QList<QByteArray> lignes = texte.chopped(1).split('\n');
    if (lignes.takeFirst() != kEnTeteDeclaration)
        return std::nullopt;
    QMap<Champ, QString> valeurs;
    for (const QByteArray &ligne : lignes) {
        const qsizetype egal = ligne.indexOf('=');
        const QByteArray cle = ligne.left(egal);
        const auto f = std::find_if(
            std::begin(kChamps), std::end(kChamps), [&cle](const FormeChamp &c) { return cle == c.cle; });
        // Tested in this order, as f may be dereferenced only once it is known to be in the table.
        // A line without "=" is refused, an empty one included, and so is a key met twice.
        if (egal < 0 || f == std::end(kChamps) || valeurs.contains(f->champ))
            return std::nullopt;
        const QString valeur = QString::fromLatin1(ligne.mid(egal + 1));
        if (!formeValide(*f, valeur))
            return std::nullopt;
        valeurs.insert(f->champ, valeur);
    }
    if (valeurs.size() != qsizetype(std::size(kChamps)))
        return std::nullopt;
    DeclarationMiseAJour d;
    d.version = valeurs.value(Champ::Version);
    d.systeme = valeurs.value(Champ::Systeme);
    d.taille = valeurs.value(Champ::Taille).toLongLong();
    d.sha256 = QByteArray::fromHex(valeurs.value(Champ::Sha256).toLatin1());
    const QString expiration = valeurs.value(Champ::Expiration);
    const QDate date = QDate::fromString(expiration.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime heure = QTime::fromString(expiration.mid(11, 8), QStringLiteral("HH:mm:ss"));
    d.expiration = QDateTime(date, heure, Qt::UTC);
    // The form lets through dates that are none, such as a 31st of February.
    if (!date.isValid() || !heure.isValid())
        return std::nullopt;
    return d;
}

QByteArray signeDeclaration(const DeclarationMiseAJour &declaration, const QByteArray &cleSecrete)
{
    const ModuleSignature *sodium = moduleSignature();
    if (!sodium || cleSecrete.size() != crypto_sign_SECRETKEYBYTES)
        return QByteArray();
    const QByteArray message = texteDeclaration(declaration);
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    sodium->signe(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
        reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
        reinterpret_cast<const unsigned char *>(cleSecrete.constData()));
    return kCleSignature + signature.toBase64() + '\n' + message;
}

std::optional<DeclarationMiseAJour> litDeclaration(const QByteArray &fichier, const QByteArray &clePublique)
{
    const qsizetype fin = fichier.indexOf('\n');
    if (fin < 0 || !fichier.startsWith(kCleSignature))
        return std::nullopt;
    // The prefix holds no line feed, so fin is at least its size and the length here cannot turn
    // negative, which mid would take as all the rest.
    const auto signature
        = litBase64(fichier.mid(kCleSignature.size(), fin - kCleSignature.size()), crypto_sign_BYTES);
    const QByteArray message = fichier.mid(fin + 1);
    if (!signature || !verifie(*signature, message, clePublique))
        return std::nullopt;
    return litTexteDeclaration(message);
}

QString systemePropre()
{
    // The architecture is the one the build was made for, so a 32-bit game on a 64-bit system
    // still takes 32-bit statements.
    return QSysInfo::kernelType() + u'-' + QSysInfo::buildCpuArchitecture();
}

RefusMiseAJour refusDeclaration(const DeclarationMiseAJour &d, const AttentesMiseAJour &a)
{
    if (a.maintenant.toUTC() >= d.expiration)
        return RefusMiseAJour::Expiree;
    if (d.systeme != a.systeme)
        return RefusMiseAJour::AutreSysteme;
    // Texts that are no versions count differently in the three version comparisons: value_or(0)
    // makes them "not newer" here and an empty optional differs from 0 in the next, so both
    // refuse; in the last, 0 lets the statement pass. Running 1.9, announced 1.10 and verified
    // 1.11, a statement for 1.10 passes the first two and is refused by the third.
    if (compareVersions(d.version, a.versionPropre).value_or(0) <= 0)
        return RefusMiseAJour::PasPlusRecente;
    // The reply's text comes as the server wrote it, blanks around included.
    if (compareVersions(d.version, a.versionAnnoncee.trimmed()) != 0)
        return RefusMiseAJour::PasLaVersionAnnoncee;
    // A stored text that is no version (a file edited by hand) holds nothing back.
    if (compareVersions(d.version, a.versionVerifiee).value_or(0) < 0)
        return RefusMiseAJour::PlusAncienneQueVerifiee;
    return RefusMiseAJour::Aucun;
}

std::optional<int> compareVersions(const QString &a, const QString &b)
{
    auto na = numeros(a), nb = numeros(b);
    if (!na || !nb)
        return std::nullopt;
    // Padded to one length, since a shorter list would sort before its longer equal: [1, 1] comes
    // before [1, 1, 0].
    const qsizetype n = std::max(na->size(), nb->size());
    na->resize(n, 0);
    nb->resize(n, 0);
    if (*na == *nb)
        return 0;
    return *na < *nb ? -1 : 1;
}

QByteArray empreinte(QIODevice &fichier)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads from the current position, so a device just written to must be brought back to its
    // start first. An empty device still gives 32 bytes, the digest of no data.
    if (!hash.addData(&fichier))
        return QByteArray();
    return hash.result();
}

PaireDeCles genereCles()
{
    PaireDeCles cles;
    const ModuleSignature *sodium = moduleSignature();
    if (!sodium)
        return cles;
    cles.publique.resize(crypto_sign_PUBLICKEYBYTES);
    cles.secrete.resize(crypto_sign_SECRETKEYBYTES);
    sodium->genere(reinterpret_cast<unsigned char *>(cles.publique.data()),
        reinterpret_cast<unsigned char *>(cles.secrete.data()));
    return cles;
}

QByteArray texteCle(const QByteArray &cle)
{
    return cle.toBase64();
}

std::optional<QByteArray> litClePublique(const QByteArray &texte)
{
    return litBase64(texte, crypto_sign_PUBLICKEYBYTES);
}

// The size tells the two kinds apart: 64 bytes here, 32 for a public key, so one given in the
// place of the other is refused.
std::optional<QByteArray> litCleSecrete(const QByteArray &texte)
{
    return litBase64(texte, crypto_sign_SECRETKEYBYTES);
}

} // namespace cq
