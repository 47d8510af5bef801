/*
 * Kills any tween still running on the transform and resets its scale, so a repeated pop starts
 * from 1, then chains the shrink from the growth's completion callback.
 */
#include "game/Scripts/GUIScripts/InGame/ScalePop.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Ricolith {

void PlayScalePop(Engine::Transform& root) {
    Engine::Tween::Kill(root);
    root.SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Handle<Engine::Transform> handle(&root);
    Engine::Tween::Scale(root, 1.05f, 0.1f).SetEase(Engine::Ease::OutQuad).OnComplete([handle] {
        if (Engine::Transform* t = handle.Get()) Engine::Tween::Scale(*t, 1.0f, 0.1f).SetEase(Engine::Ease::InQuad);
    });
}

}  // namespace Ricolith
