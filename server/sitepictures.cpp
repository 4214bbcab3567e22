#include "sitepictures.h"

#include "siteframe.h"

#include <QFile>
#include <QtEndian>

namespace cq
{

namespace
{

    struct Source {
        const char *chemin;
        bool plateau;
        const char *ressource;
    };

    constexpr Source kSources[] = {
        { kCheminImageAccueil, false, ":/cqroyale-site/accueil.png" },
        { kCheminImagePlateau, true, ":/cqroyale-site/plateau.png" },
    };

    QList<ImageSite> charge()
    {
        QList<ImageSite> images;
        for (const Source &s : kSources) {
            QFile f(QString::fromLatin1(s.ressource));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            ImageSite image { s.chemin, s.plateau, 0, 0, f.readAll() };
            // Only the size is read, from the header: the server has no use for the pixels.
            if (!image.png.startsWith("\x89PNG\r\n\x1a\n") || image.png.size() < 24)
                continue;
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

} // namespace cq
