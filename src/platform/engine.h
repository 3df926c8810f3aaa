// What the scenes of one running game share.
#pragma once

#include "platform/bindings.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/floating_messages.h"
#include "platform/log.h"
#include "platform/masked_prefs.h"
#include "platform/random.h"

#include <string>

namespace morvane {

/// The game advances in steps of this length, however fast the screen is drawn.
inline constexpr float stepSeconds = 1.0f / 60;

/// The outside world, handed in by the shell or by a test. It outlives the game.
struct Device {
    Clock& clock;
    Random& random;
    Log& log;
    FileSystem& files;
    std::string dataFolder; ///< It exists, and its name has no closing slash.
};

struct Engine : Device {
    explicit Engine(const Device& device) : Device(device) {}

    MaskedPrefs prefs{files, log, dataFolder + "/preferences"};
    Bindings ui;
    FloatingMessages messages;
    /// 0 freezes every timer of the game.
    float timeScale = 1;
    /// Set to end the app after this frame.
    bool quitRequested = false;
};

} // namespace morvane
