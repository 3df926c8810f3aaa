// The start scene: it signs the player in, asks the play-time service, and loads the game scene. It lives on
// during play, because the play-time service can end the game at any time.
#pragma once

#include "platform/component.h"
#include "platform/scene_load.h"

namespace morvane {

class StartMenu final : public Component {
public:
    StartMenu(Scene& scene, SceneLoad& load) : Component(scene, "StartMenu"), load_(load) {}

    void expose(Exposer& ui) override;
    void start() override;

    /// Tells the play-time service (the "anti-addiction" one) that the player leaves the game.
    void StopAnti();

    Node loadScreen;
    Bar slider;
    Label text; ///< The progress in percent.

private:
    Task<void> admitPlayer();
    Task<void> signIn();
    void onPlayTimeResult(int code, const std::string& message);
    void enterGame();
    void endGame();
    Task<void> loadScene();

    SceneLoad& load_;
};

} // namespace morvane
