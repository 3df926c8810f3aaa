// A feature of the game. It lives in a scene, which calls it through its life cycle.
#pragma once

#include "platform/bindings.h"
#include "platform/date_time.h"
#include "platform/random.h"

#include <limits>
#include <string>
#include <string_view>

namespace morvane {

struct Engine;
class MaskedPrefs;
class Scene;
struct Services;
template <class T>
class Task;

class Component {
public:
    static constexpr double never = std::numeric_limits<double>::infinity();

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Names the widgets and the handlers that the screens use.
    virtual void expose(Exposer& /*ui*/) {}
    /// Once, when every component of the scene exists, in the scene's order.
    virtual void start() {}
    /// Every step, while the component is enabled.
    virtual void update() {}
    /// How long, in seconds of play, this component's steps may wait to be taken together and in order:
    /// until then they change nothing that the player must see at once or that must happen on time. A
    /// component that moves something on screen says 0. Whatever says `never` the shell still steps a few
    /// times a second.
    virtual double secondsUntilDue() const { return never; }
    /// The app goes to the background or is about to end.
    virtual void onPause() {}
    /// The app is back from a real absence; this comes before the next step.
    virtual void onResume() {}
    virtual void onFocusLost() {}

    std::string_view name() const { return name_; }
    bool enabled() const { return enabled_; }

    /// Shows a floating message.
    void Float(std::string_view tip) const;
    /// The same for income that the player did not ask for: a quiet amount beside its icon.
    void floatIncome(Long amount, std::string_view sprite) const;

protected:
    /// The screens know the component as `name`; its floating messages last `floatSeconds`.
    Component(Scene& scene, std::string_view name, float floatSeconds = 1);

    void setEnabled(bool enabled) { enabled_ = enabled; }

    Scene& scene() const { return scene_; }
    Engine& engine() const { return engine_; }
    Random& random() const { return random_; }
    MaskedPrefs& prefs() const;
    /// Declared in platform/services.h.
    Services& services() const;
    DateTime now() const;
    /// The moment by which every daily limit goes: on the steady count, in the device's present zone.
    DateTime today() const;
    /// The length of this step, in scaled seconds.
    float deltaTime() const;
    void log(std::string_view line) const;
    void launch(Task<void> task) const;

private:
    Scene& scene_;
    Engine& engine_;
    Random& random_;
    std::string name_;
    float floatSeconds_;
    bool enabled_ = true;
};

/// A base of the components that other code calls, as `BeiBao::single->openBeiBao()`.
template <class Derived>
class Single {
public:
    static inline Derived* single = nullptr;

private:
    friend Derived;
    Single() = default;
    ~Single() { single = nullptr; }
};

} // namespace morvane
