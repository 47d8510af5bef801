#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeSystem.h"

namespace Engine {

class Animation;
class Animator;
class Runtime;

// Steps every animator and animation player once a frame, after LateUpdate, in the order they
// woke. Components register themselves when they wake.
class AnimationSystem final : public RuntimeSystem {
public:
    // The current runtime's system; nullptr without a runtime or when it has none.
    static AnimationSystem* Current();

    void Register(Animator& animator);
    void Register(Animation& animation);

    void LateFrame() override;

private:
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<Animation>> animations_;
};

}  // namespace Engine
