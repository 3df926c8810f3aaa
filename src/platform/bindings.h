// The names by which the screens reach the game: "BeiBao.jingLianCaiLiaoText" for a widget and
// "BeiBao.zhuangBei" for a handler. The widgets of an array are "BeiBao.caiLiaoText[0]" and so on.
#pragma once

#include "platform/widgets.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace morvane {

class Bindings {
public:
    /// Takes the fixed number that the tapped control carries.
    using Handler = std::function<void(int)>;
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    /// Naming a thing twice is a programming error, and throws.
    void addWidget(const std::string& name, Widget& widget);
    void addHandler(const std::string& name, Handler handler);

    /// Null when there is no such name.
    Widget* widget(std::string_view name) const;
    const Handler* handler(std::string_view name) const;

    const ByName<Widget*>& widgets() const { return widgets_; }
    const ByName<Handler>& handlers() const { return handlers_; }

private:
    ByName<Widget*> widgets_;
    ByName<Handler> handlers_;
};

/// Lets one component name its widgets and handlers.
class Exposer {
public:
    Exposer(Bindings& bindings, std::string_view component)
        : bindings_(bindings), prefix_(std::string(component) + ".") {}

    void widget(std::string_view name, Widget& widget) { bindings_.addWidget(fullName(name), widget); }

    template <class Kind, std::size_t count>
    void widget(std::string_view name, std::array<Kind, count>& widgets) {
        for (std::size_t i = 0; i < count; ++i)
            widget(std::string(name) + "[" + std::to_string(i) + "]", widgets[i]);
    }

    /// A node that the screens may also show and hide themselves, through "<name>.open" and "<name>.close".
    void view(std::string_view name, Node& node);

    /// `call` takes the control's number, or nothing.
    template <class Call>
    void handler(std::string_view name, Call call) {
        if constexpr (std::is_invocable_v<Call>)
            bindings_.addHandler(fullName(name), [call](int) { call(); });
        else
            bindings_.addHandler(fullName(name), std::move(call));
    }

private:
    std::string fullName(std::string_view name) const { return prefix_ + std::string(name); }

    Bindings& bindings_;
    std::string prefix_;
};

} // namespace morvane
