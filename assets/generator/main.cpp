// Draws every picture and synthesises every sound of the game into the build
// tree, from where they are embedded into the executable. Run by the build:
//   cqassetgen OUTDIR NAME...
// NAME lists what the build expects; any difference from what this program
// draws is an error, so the two lists can never drift apart unnoticed.

#include "assets/generator/artwork.h"
#include "assets/generator/catalogue.h"
#include "assets/generator/contactsheet.h"
#include "assets/generator/marksheet.h"
#include "assets/generator/soundsynth.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>
#include <cstdio>

namespace
{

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

QStringList expectedNames(const QStringList &args)
{
    QStringList names;
    for (const cq::art::PictureRecipe &recipe : cq::art::pictureRecipes())
        names << recipe.name;
    for (const cq::art::SoundRecipe &recipe : cq::art::soundRecipes())
        names << recipe.name;
    if (!sameNames(args, names))
        return {};
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: cqassetgen OUTDIR NAME...\n");
        return 2;
    }
    if (!cq::art::serifAvailable()) {
        std::fprintf(
            stderr, "cqassetgen: the serif font P052 is missing (Debian package fonts-urw-base35)\n");
        return 1;
    }
    const QString dir = args.first();
    if (expectedNames(args.mid(1)).isEmpty())
        return 1;
    QDir().mkpath(dir + QStringLiteral("/images"));
    QDir().mkpath(dir + QStringLiteral("/sounds"));
    std::vector<std::pair<QString, QImage>> made;
    if (!writePictures(dir, made) || !writeSounds(dir))
        return 1;
    if (!cq::art::contactSheet(made).save(dir + QStringLiteral("/contactsheet.png")))
        return 1;
    if (!cq::art::markSheet(made).save(dir + QStringLiteral("/marksheet.png")))
        return 1;
    return 0;
}
