// The whole game without a window: its scenes and its life cycle. The shell and the tests drive it alike.
#pragma once

#include "platform/engine.h"
#include "platform/frame_pacer.h"
#include "platform/scene.h"
#include "platform/scene_load.h"

#include <string_view>

namespace morvane {

class Game {
public:
    explicit Game(const Device& device);

    /// Runs the steps that the time since the last frame has made due.
    void frame();
    /// The window will frame again in so many seconds, and sleeps until then: all the steps of that time are
    /// taken then, where a frame later than planned drops what is more than a little late.
    void willFrameIn(double seconds);
    /// One fixed step.
    void step();
    /// How long the game may go without a frame, counted from the last one: until then its steps change
    /// nothing that must be seen at once or happen on time, and the next frame takes them all, in order. 0
    /// while something moves on screen.
    double secondsUntilDue() const;
    /// Runs the handler behind a control. False when there is none of that name.
    bool tap(std::string_view handler, int argument);

    /// The app goes to the background, or is about to end. Nothing runs until resume().
    void pause();
    void resume();
    void loseFocus();

    Engine& engine() { return engine_; }
    Scene& gameScene() { return gameScene_; }
    /// False while the player is still in the start scene.
    bool inGameScene() const { return load_.done; }

private:
    void loadGameScene();
    void notify(void (Component::*event)());
    void payAbsence();

    Engine engine_;
    FramePacer pacer_;
    SceneLoad load_;
    Scene startScene_; // It holds the platform services, so it has to outlive the game scene.
    Scene gameScene_;
    Node gameScreen_;
    bool paused_ = false;
};

} // namespace morvane
