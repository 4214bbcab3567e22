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

} // namespace cq
