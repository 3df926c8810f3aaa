/*
 * Passes the calls of a component on to its scene and to the engine that the scene belongs to.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace morvane {

// random_ is read through engine_, so the class must go on declaring engine_ before it.
Component::Component(Scene& scene, std::string_view name, float floatSeconds)
    : scene_(scene), engine_(scene.engine()), random_(engine_.random), name_(name),
      floatSeconds_(floatSeconds) {}

void Component::Float(std::string_view tip) const {
    engine_.messages.post(std::string(tip), floatSeconds_);
}

void Component::floatIncome(Long amount, std::string_view sprite) const {
    engine_.messages.post(std::to_string(amount), floatSeconds_, std::string(sprite));
}

MaskedPrefs& Component::prefs() const {
    return engine_.prefs;
}

Services& Component::services() const {
    // Must not be called before the engine's services are set, as the pointer is followed
    // unchecked.
    return *engine_.services;
}

DateTime Component::now() const {
    return engine_.clock.now();
}

DateTime Component::today() const {
    return engine_.steadyTime.localNow();
}

float Component::deltaTime() const {
    // At a time scale of 0 this is 0, so timers that add it up stand still while steps go on.
    return stepSeconds * engine_.timeScale;
}

void Component::log(std::string_view line) const {
    engine_.log.write(line);
}

void Component::launch(Task<> task) const {
    scene_.tasks().launch(std::move(task));
}

} // namespace morvane
