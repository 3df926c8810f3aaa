/*
 * Runs the components in the order of their list, with the waiting tasks stepped ahead of them.
 * The halt flag is read again before each component, so one that halts the scene also stops those
 * after it in the same pass.
 */
#include "platform/scene.h"

#include "platform/engine.h"

#include <algorithm>

namespace morvane {

Scene::Scene(Engine& engine) : engine_(engine), tasks_(engine.log) {}

void Scene::start() {
    notify(&Component::start);
}

void Scene::step() {
    if (!halted_) tasks_.step();
    for (const auto& component : components_)
        if (!halted_ && component->enabled()) component->update();
}

double Scene::secondsUntilDue() const {
    if (halted_) return Component::never;
    if (!tasks_.idle()) return 0;
    double soonest = Component::never;
    for (const auto& component : components_)
        if (component->enabled()) soonest = std::min(soonest, component->secondsUntilDue());
    return soonest;
}

void Scene::notify(void (Component::*event)()) {
    for (const auto& component : components_)
        if (!halted_) (*component.*event)();
}

void Scene::adopt(std::unique_ptr<Component> component) {
    Exposer ui(engine_.ui, component->name());
    // Exposed before it joins the list, so get() cannot find it yet during this call.
    component->expose(ui);
    components_.push_back(std::move(component));
}

} // namespace morvane
