#include "platform/scene.h"

#include "platform/engine.h"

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

void Scene::notify(void (Component::*event)()) {
    for (const auto& component : components_)
        if (!halted_) (*component.*event)();
}

void Scene::adopt(std::unique_ptr<Component> component) {
    Exposer ui(engine_.ui, component->name());
    component->expose(ui);
    components_.push_back(std::move(component));
}

} // namespace morvane
