#include "online/signaturemiseajour.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QList>
#include <QRegularExpression>
#include <sodium.h>

namespace cq
{

namespace
{

    bool sodiumPret()
    {
        // Safe to call again and from any thread; negative only when the
        // library cannot work at all.
        static const bool pret = sodium_init() >= 0;
        return pret;
    }

    std::optional<QList<qint64>> numeros(const QString &version)
    {
        static const QRegularExpression forme(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
        if (!forme.match(version).hasMatch())
            return std::nullopt;
        QList<qint64> n;
        for (const QString &partie : version.split(QLatin1Char('.')))
            n.append(partie.toLongLong());
        return n;
    }

    std::optional<QByteArray> litBase64(const QByteArray &texte, qsizetype taille)
    {
        const auto decode
            = QByteArray::fromBase64Encoding(texte.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decode || decode.decoded.size() != taille)
            return std::nullopt;
        return decode.decoded;
    }

    QByteArray messageSigne(const QString &version, const QByteArray &empreinte)
    {
        return version.toUtf8() + empreinte;
    }

    const QByteArray kCleVersion = QByteArrayLiteral("version=");
    const QByteArray kCleSignature = QByteArrayLiteral("signature=");

} // namespace

std::optional<SignatureMiseAJour> litSignature(const QByteArray &texte)
{
    std::optional<QByteArray> version, signature;
    for (QByteArray ligne : texte.split('\n')) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.isEmpty())
            continue;
        // Each key once, and nothing else.
        if (ligne.startsWith(kCleVersion) && !version)
            version = ligne.mid(kCleVersion.size());
        else if (ligne.startsWith(kCleSignature) && !signature)
            signature = litBase64(ligne.mid(kCleSignature.size()), crypto_sign_BYTES).value_or(QByteArray());
        else
            return std::nullopt;
    }
    if (!version || !signature || signature->isEmpty() || !numeros(QString::fromLatin1(*version)))
        return std::nullopt;
    return SignatureMiseAJour { QString::fromLatin1(*version), *signature };
}

QByteArray texteSignature(const SignatureMiseAJour &s)
{
    return kCleVersion + s.version.toUtf8() + '\n' + kCleSignature + s.signature.toBase64() + '\n';
}

std::optional<int> compareVersions(const QString &a, const QString &b)
{
    auto na = numeros(a), nb = numeros(b);
    if (!na || !nb)
        return std::nullopt;
    const qsizetype n = std::max(na->size(), nb->size());
    na->resize(n, 0);
    nb->resize(n, 0);
    if (*na == *nb)
        return 0;
    return *na < *nb ? -1 : 1;
}

bool versionAcceptee(const SignatureMiseAJour &signature, const QString &versionPropre)
{
    return compareVersions(signature.version, versionPropre).value_or(0) > 0;
}

QByteArray empreinte(QIODevice &fichier)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&fichier))
        return QByteArray();
    return hash.result();
}

Verification verifieMiseAJour(const SignatureMiseAJour &signature, const QByteArray &empreinte,
    const QByteArray &clePublique, const QString &versionPropre)
{
    if (!versionAcceptee(signature, versionPropre))
        return Verification::PasPlusRecente;
    const QByteArray message = messageSigne(signature.version, empreinte);
    if (!sodiumPret() || signature.signature.size() != crypto_sign_BYTES
        || clePublique.size() != crypto_sign_PUBLICKEYBYTES || empreinte.size() != crypto_hash_sha256_BYTES
        || crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.signature.constData()),
               reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
               reinterpret_cast<const unsigned char *>(clePublique.constData()))
            != 0)
        return Verification::Fausse;
    return Verification::Valide;
}

PaireDeCles genereCles()
{
    PaireDeCles cles;
    if (!sodiumPret())
        return cles;
    cles.publique.resize(crypto_sign_PUBLICKEYBYTES);
    cles.secrete.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(cles.publique.data()),
        reinterpret_cast<unsigned char *>(cles.secrete.data()));
    return cles;
}

SignatureMiseAJour signe(const QString &version, const QByteArray &empreinte, const QByteArray &cleSecrete)
{
    SignatureMiseAJour s { version, QByteArray() };
    if (!sodiumPret() || cleSecrete.size() != crypto_sign_SECRETKEYBYTES)
        return s;
    const QByteArray message = messageSigne(version, empreinte);
    s.signature.resize(crypto_sign_BYTES);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(s.signature.data()), nullptr,
        reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
        reinterpret_cast<const unsigned char *>(cleSecrete.constData()));
    return s;
}

QByteArray texteCle(const QByteArray &cle)
{
    return cle.toBase64();
}

std::optional<QByteArray> litClePublique(const QByteArray &texte)
{
    return litBase64(texte, crypto_sign_PUBLICKEYBYTES);
}

std::optional<QByteArray> litCleSecrete(const QByteArray &texte)
{
    return litBase64(texte, crypto_sign_SECRETKEYBYTES);
}

} // namespace cq
