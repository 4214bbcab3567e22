#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace cq
{

// An update is published with a detached Ed25519 signature beside it (the
// executable's address plus ".sig"), made over the version's text followed by
// the executable's SHA-256: a key that signed an old build cannot be used to
// pass that build off as a new one.
struct SignatureMiseAJour {
    QString version;
    QByteArray signature; // 64 bytes
};

// The ".sig" file: "version=TEXT" and "signature=BASE64", one per line.
// None when it is anything else.
std::optional<SignatureMiseAJour> litSignature(const QByteArray &texte);
QByteArray texteSignature(const SignatureMiseAJour &signature);

// Dotted versions compared number by number, missing numbers counting as 0
// ("1.10" is after "1.9", "1.1.0" is "1.1"); none when either is not such a text.
std::optional<int> compareVersions(const QString &a, const QString &b);
// Only a version after the program's own is installed.
bool versionAcceptee(const SignatureMiseAJour &signature, const QString &versionPropre);

// The SHA-256 of everything the device still has to give; empty when it
// cannot be read.
QByteArray empreinte(QIODevice &fichier);

enum class Verification { Valide, PasPlusRecente, Fausse };
// The executable's SHA-256 checked against the signature with the public key.
Verification verifieMiseAJour(const SignatureMiseAJour &signature, const QByteArray &empreinte,
    const QByteArray &clePublique, const QString &versionPropre);

// The operator's side, for the signing command and the tests.
struct PaireDeCles {
    QByteArray publique; // 32 bytes
    QByteArray secrete; // 64 bytes
};
PaireDeCles genereCles();
// Empty signature when the secret key is not one.
SignatureMiseAJour signe(const QString &version, const QByteArray &empreinte, const QByteArray &cleSecrete);

// Keys as text (base64), as the build setting and the key file hold them;
// none when the text is not a key of that size.
QByteArray texteCle(const QByteArray &cle);
std::optional<QByteArray> litClePublique(const QByteArray &texte);
std::optional<QByteArray> litCleSecrete(const QByteArray &texte);

} // namespace cq
