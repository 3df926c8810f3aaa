// The pop-up that says what a run, a sweep or an absence has brought. It lies above every screen.
#pragma once

#include "platform/component.h"

#include <functional>

namespace morvane {

class ResultPanel final : public Component, public Single<ResultPanel> {
public:
    explicit ResultPanel(Scene& scene) : Component(scene, "ResultPanel") {}

    void expose(Exposer& ui) override;

    /// `rewards` is a heading and then a line "<name>x<amount>" for each thing won.
    void show(std::string_view title, std::string_view rewards, std::function<void()> onClosed = {});
    void close();

private:
    Node zhanDouShouYiGo;           ///< The pop-up itself.
    Label zhanDouShouYiShengFuText; ///< The outcome.
    Label zhanDouShouYiRewardText;  ///< Its heading is shown, and its lines are gains_.
    List gains_;                    ///< The lines below the heading, with their pictures.
    std::function<void()> onClosed_;
};

} // namespace morvane
