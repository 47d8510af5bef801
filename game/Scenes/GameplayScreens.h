#pragma once

namespace Engine {
class Scene;
}

namespace Ricolith {

struct GameAssets;

// The gameplay scene's screens: the screen manager with its screen templates (main menu,
// in-game screen with header and footer, pause, settings, how-to-play, no-internet), the
// play-field backdrop, the balls-left label and the canvas fitting. Call once the scene's
// board, camera, canvas ("GameplayCanvas") and fit handler exist and are active.
void BuildGameplayScreens(Engine::Scene& scene, const GameAssets& assets);

}  // namespace Ricolith
