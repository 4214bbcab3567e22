#pragma once

#include <QColor>

namespace cq
{

// The colours the window, the dialogs and the drawn pictures share, so that a
// control laid on a picture shows no seam.

// The panels' grey: the home page and panel pictures, the dialogs, the memo.
inline constexpr QColor kGrisPanneau(98, 98, 98);
// The blue of the "Try" and "Time" titles, the language panel's hover and the records chart.
inline constexpr QColor kBleuTitre(0, 128, 255);
// The black around the board, of the control column and of the panels' title bands.
inline constexpr QColor kNoir(0, 0, 0);

} // namespace cq
