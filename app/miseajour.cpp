/*
 * Decodes the embedded pictures and sounds under a QApplication of its own and turns the outcome
 * into an exit code; in a separate run of the program, reports a start once the window has
 * painted.
 */
#include "app/miseajour.h"

#include "assets/imagecollection.h"
#include "assets/soundoutput.h"
#include "assets/wavefile.h"
#include "game/commandline.h"
#include "ui/controls/premiereimage.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace cq
{

namespace
{

    // Boards are decoded this wide: enough to read the whole file, fast.
    constexpr int kLargeurPlateau = 64;

} // namespace

int autoTest(const char *programme)
{
    // QApplication keeps references to argc and argv, so both must live as long as app does.
    int argc = 3;
    char plateforme[] = "-platform", offscreen[] = "offscreen";
    char *argv[] = { const_cast<char *>(programme), plateforme, offscreen, nullptr };
    QApplication app(argc, argv);
    const ImageCollection images;
    const QStringList noms = images.names();
    // An empty picture list fails too. A bad item only clears the flag, so the rest are still
    // tried and named.
    bool complet = !noms.isEmpty();
    for (const QString &nom : noms) {
        const QImage image
            = ImageCollection::isBoard(nom) ? images.board(nom, kLargeurPlateau) : images.image(nom);
        if (image.isNull()) {
            std::fprintf(stderr, "CQRoyale: the picture %s does not decode\n", qPrintable(nom));
            complet = false;
        }
    }
    for (const QString &nom : nomsSons()) {
        if (!decodeWave(sonEmbarque(nom))) {
            std::fprintf(stderr, "CQRoyale: the sound %s does not decode\n", qPrintable(nom));
            complet = false;
        }
    }
    return complet ? 0 : 1;
}

void rapporteDemarrage(QWidget &fenetre)
{
    apresPremiereImage(fenetre, [] {
        std::printf("%s\n", kRapportDemarrage);
        // Flushed before dup2, or a report still buffered for the pipe would go to /dev/null.
        std::fflush(stdout);
#ifdef Q_OS_UNIX
        const int rien = ::open("/dev/null", O_WRONLY);
        if (rien >= 0) {
            ::dup2(rien, STDOUT_FILENO);
            ::close(rien);
        }
#endif
    });
}

} // namespace cq
