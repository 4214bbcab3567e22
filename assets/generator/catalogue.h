#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace cq::art
{

struct PictureRecipe {
    QString name;
    std::function<QImage()> draw;
};

// Every picture the game shows, by its name in the image collection.
std::vector<PictureRecipe> pictureRecipes();

} // namespace cq::art
