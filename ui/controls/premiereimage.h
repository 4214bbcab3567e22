#pragma once

#include <functional>

class QWidget;

namespace cq
{

// Runs the step once the window's first frame has been painted and sent to
// the screen: for what the player need not wait for before seeing the window.
void apresPremiereImage(QWidget &fenetre, std::function<void()> etape);

} // namespace cq
