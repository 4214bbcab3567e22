// Draws every picture and synthesises every sound of the game into the build
// tree, from where they are embedded into the executable. Run by the build:
//   cqassetgen OUTDIR NAME...
// NAME lists what the build expects; any difference from what this program
// draws is an error, so the two lists can never drift apart unnoticed.
// The desktop's icon of the game, in the icon theme's layout, is drawn by:
//   cqassetgen --icon OUTDIR NAME SIZE...

#include "assets/boardcopies.h"
#include "assets/generator/appiconart.h"
#include "assets/generator/artwork.h"
#include "assets/generator/catalogue.h"
#include "assets/generator/contactsheet.h"
#include "assets/generator/marksheet.h"
#include "assets/generator/soundsynth.h"
#include "assets/pngscaler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>
#include <cstdio>

namespace
{

// Order does not matter, as the names are compared as sets; the sizes are compared too because a
// set hides a name listed twice on one side only.
bool sameNames(const QStringList &expected, const QStringList &made)
{
    const QSet<QString> a(expected.begin(), expected.end()), b(made.begin(), made.end());
    if (a == b && expected.size() == made.size())
        return true;
    for (const QString &n : a - b)
        std::fprintf(stderr, "cqassetgen: the build expects %s, which is not drawn\n", qPrintable(n));
    for (const QString &n : b - a)
        std::fprintf(stderr, "cqassetgen: %s is drawn but the build does not embed it\n", qPrintable(n));
    return false;
}

// Stops at the first failure. Each image is moved into made once it is on disk, so the sheets can
// be composed later without drawing anything twice.
bool writePictures(const QString &dir, std::vector<std::pair<QString, QImage>> &made)
{
    for (const cq::art::PictureRecipe &recipe : cq::art::pictureRecipes()) {
        QImage image = recipe.draw();
        QImageWriter writer(dir + QStringLiteral("/images/") + recipe.name + QStringLiteral(".png"), "png");
        if (image.isNull() || !writer.write(image)) {
            std::fprintf(stderr, "cqassetgen: cannot write %s\n", qPrintable(recipe.name));
            return false;
        }
        made.emplace_back(recipe.name, std::move(image));
    }
    return true;
}

// The boards' smaller copies, averaged from the board as written.
bool writeBoardCopies(const QString &dir)
{
    // Reads back the PNG files that writePictures left in images/, so it has to run after it.
    for (const cq::art::PictureRecipe &recipe : cq::art::pictureRecipes()) {
        if (!cq::isBoardPicture(recipe.name))
            continue;
        QFile file(dir + QStringLiteral("/images/") + recipe.name + QStringLiteral(".png"));
        const QByteArray board = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        for (const int reduction : cq::kBoardReductions) {
            // The width is rounded up: a board 1001 pixels wide gives copies of 501 (by 2) and 251
            // (by 4).
            const QImage copy
                = cq::decodePngScaled(board, cq::boardCopyWidth(cq::pngSize(board).width(), reduction));
            for (int band = 0; band < cq::kBoardCopyBands; ++band) {
                const QString name = cq::boardCopyBandName(recipe.name, reduction, band);
                // A band ends where the next one starts, so no row is lost or written twice when
                // the height does not divide by 8: 100 rows start at 0, 12, 25, 37 and so on, in
                // bands of 12 or 13.
                const int top = cq::boardCopyBandStart(copy.height(), band);
                const QImage rows
                    = copy.copy(0, top, copy.width(), cq::boardCopyBandStart(copy.height(), band + 1) - top);
                QImageWriter writer(dir + QStringLiteral("/reduced/") + name + QStringLiteral(".png"), "png");
                // A copy of fewer than 8 rows fails here as well: with 7 rows, band 0 runs from 0
                // to 0 and its image is null.
                if (copy.isNull() || rows.isNull() || !writer.write(rows)) {
                    std::fprintf(stderr, "cqassetgen: cannot write %s\n", qPrintable(name));
                    return false;
                }
            }
        }
    }
    return true;
}

bool writeSounds(const QString &dir)
{
    for (const cq::art::SoundRecipe &recipe : cq::art::soundRecipes()) {
        const QString path = dir + QStringLiteral("/sounds/") + recipe.name + QStringLiteral(".wav");
        if (!cq::art::writeWave(path, cq::art::synthesise(recipe.name), recipe.encoding)) {
            std::fprintf(stderr, "cqassetgen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// Builds the list from the recipes' names alone, without drawing, so a mismatch costs no work. An
// empty result means the names differ.
QStringList expectedNames(const QStringList &args)
{
    QStringList names;
    for (const cq::art::PictureRecipe &recipe : cq::art::pictureRecipes()) {
        names << recipe.name;
        // A board adds 17 names: its own, and 8 bands for each of the 2 reductions.
        if (cq::isBoardPicture(recipe.name)) {
            for (const int reduction : cq::kBoardReductions)
                for (int band = 0; band < cq::kBoardCopyBands; ++band)
                    names << cq::boardCopyBandName(recipe.name, reduction, band);
        }
    }
    for (const cq::art::SoundRecipe &recipe : cq::art::soundRecipes())
        names << recipe.name;
    // The build's list goes first: swapped, the two messages of sameNames would accuse the wrong
    // side.
    if (!sameNames(args, names))
        return {};
    return names;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // flush() brings out an error still hidden in the buffer; left to the destructor's close, it
    // would go unreported.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

// OUTDIR/hicolor/SIZExSIZE/apps/NAME.png for each size, and the scalable NAME.svg.
int writeAppIcon(const QString &dir, const QString &name, const QStringList &sizes)
{
    const QString hicolor = dir + QStringLiteral("/hicolor/");
    for (const QString &text : sizes) {
        // Text that is not a number gives 0, which the range check below refuses.
        const int size = text.toInt();
        // The first arg() fills both %1 marks: size 48 gives 48x48/apps/NAME.png.
        const QString path = hicolor + QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name);
        QDir().mkpath(QFileInfo(path).path());
        // The range is tested first, so appIcon never allocates a canvas for a size outside 16 to
        // 1024.
        if (size < 16 || size > 1024 || !cq::art::appIcon(size).save(path)) {
            std::fprintf(stderr, "cqassetgen: cannot write the %s pixel icon\n", qPrintable(text));
            return 1;
        }
    }
    if (!writeFile(hicolor + QStringLiteral("scalable/apps/%1.svg").arg(name), cq::art::appIconSvg())) {
        std::fprintf(stderr, "cqassetgen: cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}

} // namespace

// Exits with 0 when everything is written, 2 on a usage error and 1 on any other failure.
int main(int argc, char **argv)
{
    // Qt needs this object before it can use fonts, and it takes its own options, such as
    // -platform, out of the arguments read next.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Four arguments at least: the option, OUTDIR, NAME and one SIZE.
    if (args.size() >= 4 && args.first() == u"--icon")
        return writeAppIcon(args.at(1), args.at(2), args.mid(3));
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: cqassetgen OUTDIR NAME...\n");
        return 2;
    }
    // Qt quietly substitutes another font for a missing one, which would change the words in the
    // pictures without any error.
    if (!cq::art::serifAvailable()) {
        std::fprintf(
            stderr, "cqassetgen: the serif font P052 is missing (Debian package fonts-urw-base35)\n");
        return 1;
    }
    const QString dir = args.first();
    // Checked before the directories are made, so a mismatch leaves OUTDIR untouched.
    if (expectedNames(args.mid(1)).isEmpty())
        return 1;
    // The image writers do not create missing directories, so all three must exist before the
    // first write.
    QDir().mkpath(dir + QStringLiteral("/images"));
    QDir().mkpath(dir + QStringLiteral("/sounds"));
    QDir().mkpath(dir + QStringLiteral("/reduced"));
    std::vector<std::pair<QString, QImage>> made;
    // The order matters: the pictures fill made and leave the files that the copies are read from,
    // and the first failure skips the rest.
    if (!writePictures(dir, made) || !writeBoardCopies(dir) || !writeSounds(dir))
        return 1;
    // Both sheets are for people to look at and lie beside the three directories; made holds the
    // full pictures only, so no band appears on them.
    if (!cq::art::contactSheet(made).save(dir + QStringLiteral("/contactsheet.png")))
        return 1;
    if (!cq::art::markSheet(made).save(dir + QStringLiteral("/marksheet.png")))
        return 1;
    return 0;
}
