// Which components the game scene has, the order in which they start, and how they are wired together.
#pragma once

namespace morvane {

class Scene;

void populateGameScene(Scene& scene);

} // namespace morvane
