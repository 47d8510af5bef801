#pragma once

namespace Engine {
class Scene;
}

namespace Ricolith {

struct GameAssets;

// The rewards platform's add-on in the gameplay scene: its own overlay canvas over the screens
// with the platform logo button, the booster confirmation and the booster offer; the coin
// booster with its views; and the game's booster holder. The screens place the logo with their
// own anchors (the in-game header, a corner of the main menu).
void BuildKindMetaAddOn(Engine::Scene& scene, const GameAssets& assets);

// The overlay canvas's sorting order: over the game's screens, under the kit's popups.
inline constexpr int KindMetaCanvasSortingOrder = 100;

}  // namespace Ricolith
