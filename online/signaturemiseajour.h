#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class QIODevice;

namespace cq
{

// An update is published with a signed statement beside it (the executable's
// address plus ".sig") that names everything the game relies on before it
// fetches a byte of the executable: the version, the system the build is for,
// the executable's size and SHA-256, and the moment after which the statement
// is no longer believed, so that a server cannot keep serving an old one.
struct DeclarationMiseAJour {
    QString version; // dotted numbers
    QString systeme; // as systemePropre() names it
    qint64 taille = 0;
    QByteArray sha256; // 32 bytes
    QDateTime expiration; // UTC, to the second
    bool operator==(const DeclarationMiseAJour &) const = default;
};

// The signed bytes: the line kEnTeteDeclaration, then "version=", "system=",
// "size=", "sha256=" (lower-case hexadecimal) and "expires="
// ("2027-01-31T12:00:00Z") lines, each ended by a line feed. The fixed first
// line keeps any other message signed with the key from passing as a statement.
inline constexpr char kEnTeteDeclaration[] = "cqroyale-update-statement 1";
QByteArray texteDeclaration(const DeclarationMiseAJour &declaration);
// The statement's fields from its signed bytes: each key once, none unknown,
// none missing, every value of its exact form. None otherwise.
std::optional<DeclarationMiseAJour> litTexteDeclaration(const QByteArray &texte);

// The ".sig" file: "signature=BASE64" (Ed25519, over the exact bytes that
// follow), a line feed, then the signed bytes. Empty when the secret key is
// not one.
QByteArray signeDeclaration(const DeclarationMiseAJour &declaration, const QByteArray &cleSecrete);
// The statement a ".sig" file holds, when its signature verifies with the
// public key; none otherwise. Not one field is read before the signature
// has been checked.
std::optional<DeclarationMiseAJour> litDeclaration(const QByteArray &fichier, const QByteArray &clePublique);

// The system and processor this build runs on, as statements name them
// ("linux-x86_64").
QString systemePropre();

// What an installation knows when a statement comes in.
struct AttentesMiseAJour {
    QString versionPropre; // the running game's
    QString versionAnnoncee; // the version reply's text, as the server sent it
    QString versionVerifiee; // the newest version this installation ever verified; empty for none
    QString systeme;
    QDateTime maintenant;
};
enum class RefusMiseAJour {
    Aucun,
    Expiree,
    AutreSysteme,
    PasPlusRecente, // not after the running game's version
    PasLaVersionAnnoncee, // another version than the version reply's
    PlusAncienneQueVerifiee, // older than one this installation already verified: a rollback
};
// Why a verified statement is refused, or Aucun.
RefusMiseAJour refusDeclaration(const DeclarationMiseAJour &declaration, const AttentesMiseAJour &attentes);

// Dotted versions compared number by number, missing numbers counting as 0
// ("1.10" is after "1.9", "1.1.0" is "1.1"); none when either is not such a text.
std::optional<int> compareVersions(const QString &a, const QString &b);

// The SHA-256 of everything the device still has to give; empty when it
// cannot be read.
QByteArray empreinte(QIODevice &fichier);

// The operator's side, for the signing command and the tests.
struct PaireDeCles {
    QByteArray publique; // 32 bytes
    QByteArray secrete; // 64 bytes
};
PaireDeCles genereCles();

// Keys as text (base64), as the build setting and the key file hold them;
// none when the text is not a key of that size.
QByteArray texteCle(const QByteArray &cle);
std::optional<QByteArray> litClePublique(const QByteArray &texte);
std::optional<QByteArray> litCleSecrete(const QByteArray &texte);

} // namespace cq
