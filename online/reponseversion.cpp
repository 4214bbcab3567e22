/*
 * Parses a version reply without keeping state; VersionServeur stores what was found and ignores
 * further replies once one with a line has come.
 */
#include "online/reponseversion.h"

namespace cq
{

ReponseVersion litReponseVersion(const QStringList &lignes, const QString &versionPropre)
{
    static const QString kMarque = QStringLiteral("version:");
    ReponseVersion r;
    r.lue = !lignes.isEmpty();
    for (const QString &ligne : lignes) {
        const qsizetype i = ligne.indexOf(kMarque);
        if (i < 0)
            continue;
        r.version = ligne.mid(i + kMarque.size());
        // Never goes back to false, though r.version is overwritten: own "1.2" against 1.3, then
        // 1.2, leaves 1.2 and true.
        r.differente = r.differente || *r.version != versionPropre;
    }
    return r;
}

bool VersionServeur::lit(const QStringList &lignes, const QString &versionPropre)
{
    if (VersionDetectee)
        return false;
    const ReponseVersion r = litReponseVersion(lignes, versionPropre);
    if (r.version)
        NewVersion = *r.version;
    VersionDetectee = r.lue;
    return r.differente;
}

} // namespace cq
