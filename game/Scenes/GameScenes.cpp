/*
 * Connects scene names and the ball template to the code that builds them, and picks the gameplay
 * scene from a variant id. RegisterGameScenes must run before a scene is loaded by these names.
 */
#include "game/Scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/GameplayScene.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

void BuildGameplayNewFeatureScene(Engine::Scene& scene, const GameAssets& assets) { BuildGameplayScene(scene, assets); }
void BuildGameplayLegacyScene(Engine::Scene& scene, const GameAssets& assets) { BuildGameplayScene(scene, assets); }

void RegisterGameScenes(Engine::Runtime& runtime) {
    // The layers get their names before the scene builders that use their numbers can run.
    Engine::LayerMask::Define(BallLayer, "Ball");
    Engine::LayerMask::Define(BottomLineLayer, "BottomLine");
    runtime.Scenes().Register(GameplayNewFeatureScene,
                              [](Engine::Scene& scene) { BuildGameplayNewFeatureScene(scene, GameAssets::Get()); });
    runtime.Scenes().Register(GameplayLegacyScene,
                              [](Engine::Scene& scene) { BuildGameplayLegacyScene(scene, GameAssets::Get()); });
    Engine::Templates::Register(BallTemplatePath, [](Engine::Transform* parent) -> Engine::GameObject& {
        // With no parent to ask, the ball goes into the active scene, so one must be running then.
        Engine::Scene& scene = parent ? parent->gameObject().Scene() : Engine::Runtime::Current().ActiveScene();
        return BuildBall(scene, parent, GameAssets::Get());
    });
}

std::string SelectGameplayScene() { return SelectGameplayScene(GameAssets::Get().skinSettings->SkinDefaultValue()); }

std::string SelectGameplayScene(int variantId) {
    const GameAssets& assets = GameAssets::Get();
    // The id is stored before the lookup, even if no description matches; the scene then falls
    // back to GameplayNewFeature.
    assets.activeSkinId->Value(variantId);
    const SkinDescription* description = assets.skinSettings->SceneFor(variantId);
    return description ? description->sceneName : std::string(GameplayNewFeatureScene);
}

}  // namespace Ricolith
