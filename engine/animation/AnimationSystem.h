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
    // The runtime's system, added when it has none. Install it at start-up: adding a system
    // while the runtime walks its systems is not safe.
    static AnimationSystem& Install(Runtime& runtime);
    // The current runtime's system (installed on first use); nullptr without a runtime.
    static AnimationSystem* Current();

    void Register(Animator& animator);
    void Register(Animation& animation);

    void LateFrame() override;

private:
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<Animation>> animations_;
};

}  // namespace Engine
