#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace cq::art
{

// One sheet showing every picture with its name, small pictures at their own
// size on a checked ground (so transparency shows), boards shrunk, and
// full-size crops of the boards' top and bottom, to judge the art at a glance.
QImage contactSheet(const std::vector<std::pair<QString, QImage>> &pictures);

} // namespace cq::art
