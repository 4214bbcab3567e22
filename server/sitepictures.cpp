/*
 * Loads the game's pictures from the resources compiled into the server and hands them out by
 * language. The list is built once, on the first call to imagesSite, and kept until the process
 * ends; imagesPour picks from it and returns copies, and lienImage turns one picture into its
 * link. A picture that cannot be opened or does not start like a PNG is left out, so callers must
 * cope with fewer pictures, or none.
 */
#include "sitepictures.h"

#include "online/protocole.h"
#include "siteframe.h"
#include "ui/langues.h"

#include <QFile>
#include <QtEndian>

namespace cq
{

namespace
{

    struct Source {
        const char *chemin;
        bool plateau;
        int indexLangue;
    };

    // The build draws the home page once per language ("accueil-fr.png"), the board once.
    QString ressource(const Source &s)
    {
        return s.indexLangue == 0
            ? QStringLiteral(":/cqroyale-site/plateau.png")
            : QStringLiteral(":/cqroyale-site/accueil-%1.png").arg(prefixeLangue(s.indexLangue));
    }

    QList<ImageSite> charge()
    {
        QList<Source> sources;
        for (int i = 1; i <= kNbLangues; ++i)
            sources.append({ kCheminImageAccueil, false, i });
        sources.append({ kCheminImagePlateau, true, 0 });
        QList<ImageSite> images;
        for (const Source &s : sources) {
            QFile f(ressource(s));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            ImageSite image { s.chemin, s.plateau, s.indexLangue, 0, 0, f.readAll() };
            // Only the size is read, from the header: the server has no use for the pixels.
            if (!image.png.startsWith("\x89PNG\r\n\x1a\n") || image.png.size() < 24)
                continue;
            // A PNG has an 8-byte signature, then the 4-byte length and 4-byte type of its IHDR
            // chunk, so the big-endian width sits at 8 + 4 + 4 = 16 and the height at 20. The
            // 24-byte minimum keeps both reads inside the data.
            image.largeur = int(qFromBigEndian<quint32>(image.png.constData() + 16));
            image.hauteur = int(qFromBigEndian<quint32>(image.png.constData() + 20));
            images.append(image);
        }
        return images;
    }

} // namespace

const QList<ImageSite> &imagesSite()
{
    static const QList<ImageSite> images = charge();
    return images;
}

QList<ImageSite> imagesPour(int indexLangue)
{
    const ImageSite *accueil = nullptr;
    const ImageSite *plateau = nullptr;
    // English (2) comes after German (1), so it must not replace a match already found; for French
    // (4) it is taken first, then overwritten by the exact match.
    for (const ImageSite &image : imagesSite()) {
        if (image.plateau)
            plateau = &image;
        else if (image.indexLangue == indexLangue || (!accueil && image.indexLangue == kIndexAnglais))
            accueil = &image;
    }
    QList<ImageSite> images;
    for (const ImageSite *image : { accueil, plateau }) {
        if (image)
            images.append(*image);
    }
    return images;
}

QString lienImage(const ImageSite &image)
{
    if (image.indexLangue == 0)
        return lienRelatif(image.chemin);
    return lienRelatif(image.chemin) + u'?' + QLatin1String(nomCle(CleRequete::Lang)) + u'='
        + prefixeLangue(image.indexLangue);
}

} // namespace cq
