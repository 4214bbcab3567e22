#pragma once

#include <QByteArrayView>

namespace cq
{

// The language number (1..5) a visitor's browser asks for in its
// Accept-Language header: of the game's five languages, the one with the
// highest weight, the first listed on a tie. None of them, an empty header or
// a malformed one gives English: only a language of the game ever reaches a page.
int langueAcceptee(QByteArrayView header);

} // namespace cq
