/*
 * Switches panels through one table that ties each panel's node to its navigation button, if it
 * has one. Every opener ends in `open`, which hides the sub-pages, remembers the choice and then
 * sets nodes and buttons to match. `update` corrects only the cultivation button afterwards, since
 * sub-pages can appear without a call to `open`.
 */
#include "state/main_panel.h"

#include "platform/engine.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

// Member pointers let one constant table serve the instance, through `this->*`. Panels without a
// navigation button keep `button` null, which must be tested before use.
struct Panel {
    std::string_view name;
    Node Main::*node;
    Button Main::*button = nullptr;
};

constexpr std::array<Panel, 12> panels{{
    {"xiuLian", &Main::xiuLianObj, &Main::xiuLianBt},
    {"shuXing", &Main::shuXingObj, &Main::shuXingBt},
    {"beiBao", &Main::beiBaoObj, &Main::beiBaoBt},
    {"wenDao", &Main::wenDaoObj, &Main::wenDaoBt},
    {"shiJie", &Main::shiJieObj, &Main::shiJieBt},
    {"tongTian", &Main::tongTianObj, &Main::tongTianBt},
    {"shuFa", &Main::shuFaObj, &Main::shuFaBt},
    {"sheZhi", &Main::sheZhiObj},
    {"chongWu", &Main::chongWuObj},
    {"zhuanSheng", &Main::zhuanShengObj},
    {"worldBoss", &Main::worldBossObj},
    {"chengJiu", &Main::chengJiuObj},
}};

} // namespace

Main::Main(Scene& scene) : Component(scene, "Main", 0.8f) {
    engine().keepScreenAwake = true;
}

// The screens reach the other six openers only through the level gates.
void Main::expose(Exposer& ui) {
    for (const Panel& panel : panels) {
        // The widget names are built from the table: "xiuLian" gives "xiuLianObj" and "xiuLianBt".
        ui.widget(std::string(panel.name) + "Obj", this->*panel.node);
        if (panel.button) ui.widget(std::string(panel.name) + "Bt", this->*panel.button);
    }
    ui.handler("xiuLian", [this] { xiuLian(); });
    ui.handler("shuXing", [this] { shuXing(); });
    ui.handler("beiBao", [this] { beiBao(); });
    ui.handler("shiJie", [this] { shiJie(); });
    ui.handler("sheZhi", [this] { sheZhi(); });
    ui.handler("chengJiu", [this] { chengJiu(); });
}

void Main::worldBoss() {
    open(worldBossObj);
    findBoss();
}

void Main::update() {
    if (chosen_ != &xiuLianObj) return;
    // Switched on while a sub-page is visible; a tap then runs `open`, which hides the sub-page
    // and switches the button off again.
    xiuLianBt.setInteractable(std::ranges::any_of(closeAllObj, &Node::visible));
}

void Main::closeAll() {
    for (Node* view : closeAllObj) view->hide();
}

void Main::open(const Node& panel) {
    closeAll();
    // Panels are told apart by address, so `panel` must be one of this object's own nodes.
    chosen_ = &panel;
    for (const Panel& each : panels) {
        Node& node = this->*each.node;
        const bool chosen = &node == &panel;
        // The cultivation node is shown when chosen but never hidden here. Opening `shuXingObj`
        // shows it, hides the other ten and leaves `xiuLianObj` as it was.
        if (chosen || &node != &xiuLianObj) node.setVisible(chosen);
        if (each.button) (this->*each.button).setInteractable(!chosen);
    }
}

} // namespace morvane
