/*
 * Finds a language's number by scanning the table in order: "fr" matches entry 3, giving 4.
 */
#include "ui/langues.h"

#include <QLatin1StringView>

namespace cq
{

std::optional<int> indexLangueDePrefixe(QStringView prefixe)
{
    for (int i = 1; i <= kNbLangues; ++i) {
        if (prefixe == QLatin1StringView(kLangues[std::size_t(i - 1)].prefixe))
            return i;
    }
    return std::nullopt;
}

} // namespace cq
