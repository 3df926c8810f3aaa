// What the scenes of one running game share.
#pragma once

#include "platform/bindings.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/floating_messages.h"
#include "platform/log.h"
#include "platform/masked_prefs.h"
#include "platform/random.h"

#include <functional>
#include <string>
#include <vector>

namespace morvane {

class Scene;
struct Services;

/// The game advances in steps of this length, however fast the screen is drawn.
inline constexpr float stepSeconds = 1.0f / 60;

/// In the data folder.
inline constexpr std::string_view preferencesFileName = "preferences";

/// The outside world, handed in by the shell or by a test. It outlives the game.
struct Device {
    Clock& clock;
    Random& random;
    Log& log;
    FileSystem& files;
    std::string dataFolder; ///< It exists, and its name has no closing slash.
    /// Adds the platform services, with their own screens, to the scene that lasts as long as the app.
    std::function<Services&(Scene&)> installServices;
    /// What the player is to be told, once the game is under way, of trouble with the device's files.
    std::vector<std::string> notices;
    /// Gives what has come up since it was last asked, such as damage that the service met while it ran.
    /// Asked on the game's thread, every step; may be empty.
    std::function<std::vector<std::string>()> laterNotices;
};

struct Engine : Device {
    explicit Engine(const Device& device) : Device(device) {
        if (!prefs.notice().empty()) notices.push_back(prefs.notice());
    }

    MaskedPrefs prefs{files, log, dataFolder + "/" + std::string(preferencesFileName)};
    SteadyTime steadyTime{clock};
    Bindings ui;
    FloatingMessages messages;
    Services* services = nullptr; ///< Set before any of the game's components is made.
    /// 0 freezes every timer of the game.
    float timeScale = 1;
    /// Set to keep the screen from dimming for as long as the app runs.
    bool keepScreenAwake = false;
    /// Set to end the app after this frame.
    bool quitRequested = false;
};

} // namespace morvane
