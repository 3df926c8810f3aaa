// A set of components that start, step and end together, always in the order in which they were added.
#pragma once

#include "platform/component.h"
#include "platform/task.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace morvane {

class Scene {
public:
    explicit Scene(Engine& engine);

    /// Creates a component from this scene and `arguments`, and fills its `single` if it has one.
    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        auto owned = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
        Kind& component = *owned;
        if constexpr (std::is_base_of_v<Single<Kind>, Kind>) Single<Kind>::single = &component;
        adopt(std::move(owned));
        return component;
    }

    /// The component of a kind; it must be there.
    template <class Kind>
    Kind& get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<Kind*>(component.get())) return *found;
        throw std::logic_error("The scene has no such component");
    }

    void start();
    void step();
    /// The soonest that one of its enabled components is due; 0 while a task waits, since what it awaits
    /// may come in any step.
    double secondsUntilDue() const;
    /// Tells every component of an event of the life cycle, such as `&Component::onPause`.
    void notify(void (Component::*event)());
    /// From now on no component is started, stepped or told anything.
    void halt() { halted_ = true; }
    bool halted() const { return halted_; }

    Engine& engine() const { return engine_; }
    TaskRunner& tasks() { return tasks_; }

private:
    void adopt(std::unique_ptr<Component> component);

    Engine& engine_;
    std::vector<std::unique_ptr<Component>> components_;
    TaskRunner tasks_; // Declared after the components, so that the tasks end before what they use.
    bool halted_ = false;
};

} // namespace morvane
