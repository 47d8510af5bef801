#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class GameObject;
class Object;
class Runtime;

// Identifies one tween in the manager; stale once the tween is over (slot reused with a new
// generation).
struct TweenRef {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no tween
    bool operator==(const TweenRef&) const = default;
};

// Runs every tween of the runtime, once a frame after LateUpdate, in the order they were made.
// A tween made during the pass (say, in a completion callback) starts in the same pass.
class TweenManager final : public RuntimeSystem {
public:
    TweenManager() = default;
    ~TweenManager() override;

    // The current runtime's manager; nullptr without a runtime or when it has none.
    static TweenManager* Current();

    TweenRef Add(std::unique_ptr<TweenCore> tween);
    // The live tween, or nullptr when it is over, killed or unknown.
    TweenCore* Resolve(TweenRef ref) const;

    // Each returns how many tweens it ended. With complete, each jumps to its end value and runs
    // its completion callback first.
    int Kill(TweenRef ref, bool complete = false);
    int KillTarget(const Object& target, bool complete = false);
    // Tweens whose target is this game object or one of its components.
    int KillOn(const GameObject& object, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);

    bool IsTweening(const Object& target) const;
    int ActiveCount() const;

    void LateFrame() override;

private:
    struct Slot {
        std::unique_ptr<TweenCore> tween;
        std::uint32_t generation = 0;
    };
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    void End(TweenCore& tween, bool complete);
    void Compact();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_;  // live slots, oldest first
    int busy_ = 0;  // inside the pass or a kill: slots are freed only when it ends
};

}  // namespace Engine
