/*
 * Keeps the tables by which screens find widgets and handlers by name; a widget and a handler may
 * share one, as each kind has its own table.
 */
#include "platform/bindings.h"

#include <stdexcept>

namespace morvane {

void Bindings::addWidget(const std::string& name, Widget& widget) {
    if (!widgets_.emplace(name, &widget).second) throw std::logic_error("Two widgets are named " + name);
}

void Bindings::addHandler(const std::string& name, Handler handler) {
    if (!handlers_.emplace(name, std::move(handler)).second)
        throw std::logic_error("Two handlers are named " + name);
}

Widget* Bindings::widget(std::string_view name) const {
    const auto found = widgets_.find(name);
    return found == widgets_.end() ? nullptr : found->second;
}

const Bindings::Handler* Bindings::handler(std::string_view name) const {
    const auto found = handlers_.find(name);
    // The pointer leads into the map itself and stays good when more names are added.
    return found == handlers_.end() ? nullptr : &found->second;
}

void Exposer::view(std::string_view name, Node& node) {
    widget(name, node);
    // The handler holds the node by reference, so the node must outlive it.
    handler(std::string(name) + ".open", [&node] { node.show(); });
    handler(std::string(name) + ".close", [&node] { node.hide(); });
}

} // namespace morvane
