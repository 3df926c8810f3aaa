// Starts the ad service with the game's identity there, and answers its questions about privacy.
#pragma once

#include "platform/component.h"

namespace morvane {

class AdsInitializer final : public Component, public Single<AdsInitializer> {
public:
    explicit AdsInitializer(Scene& scene) : Component(scene, "AdsInitializer") {}

    void start() override { initADS(); }

private:
    void initADS();
};

} // namespace morvane
