// Keeps the desktop from blanking the screen while the game runs.
#pragma once

namespace morvane {

/// Asks the desktop, where there is one, to keep the screen lit until the process ends.
void inhibitScreenSaver();

} // namespace morvane
