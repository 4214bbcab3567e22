#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace cq
{

// What the version reply tells.
struct ReponseVersion {
    bool lue = false; // the reply had at least one line
    // The text after the first "version:" of the last line holding it, kept
    // as it is: blanks and markup count.
    std::optional<QString> version;
    // Some "version:" line differed from the program's own version: an
    // older server's shows the new-version menu too.
    bool differente = false;
};

ReponseVersion litReponseVersion(const QStringList &lignes, const QString &versionPropre);

// The server's version as the game learns it: the first reply with a line
// settles it, until the next request.
class VersionServeur
{
public:
    // A request sent: its reply is awaited.
    void attend() { VersionDetectee = false; }
    // A reply; true when it shows the new-version item. A reply after the one
    // that settled it is not read; an empty one leaves the next awaited.
    bool lit(const QStringList &lignes, const QString &versionPropre);
    bool detectee() const { return VersionDetectee; }
    // The version the server offers, as its reply wrote it.
    const QString &nouvelle() const { return NewVersion; }

private:
    QString NewVersion;
    bool VersionDetectee = false;
};

} // namespace cq
