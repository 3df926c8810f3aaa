// The gift-code panel: sends the code as it was typed, and pays the activity that the service names.
#pragma once

#include "platform/component.h"
#include "platform/services.h"

namespace morvane {

/// Not a general web request: the gift-code panel.
class MyHttpRequest final : public Component {
public:
    explicit MyHttpRequest(Scene& scene) : Component(scene, "MyHttpRequest") {}

    void expose(Exposer& ui) override;
    /// Says beside the button when the backpack has no room for a gift.
    void update() override;

    /// Does nothing while a request is under way.
    void click();
    /// The code is spent by now, so this pays in full even if the backpack has filled up since the tap.
    void getReward(std::string_view activityId);

private:
    Task<> SubmitAsync();
    void readAnswer(const HttpResponse& answer);

    InputField inputField;
    Label sayText; ///< The result.
    Refusal roomRefused_;
    bool submitting_ = false;
};

} // namespace morvane
