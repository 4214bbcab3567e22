#pragma once

#include <QImage>

namespace cq::art
{

// The flag of language 1..5 (Germany, United Kingdom, Spain, France, Italy),
// 128 x 128, a gently waving cloth on a transparent ground. Null otherwise.
QImage drawFlag(int indexLangue);

} // namespace cq::art
