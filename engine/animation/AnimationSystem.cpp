/*
 * Holds handles to registered animators and animations and ticks them in LateFrame, all animators
 * before the animations. Both lists go through StepAll, which passes over dead handles, carries on
 * after an exception and removes the dead handles at the end. Animators receive both frame times,
 * animations only the game one.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

template <class T, class F>
void StepAll(std::vector<Handle<T>>& list, F step) {
    // By index: a hook may wake new components, which join at the end.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Resolved at its turn, because an earlier step may have destroyed this item.
        T* item = list[i].Get();
        if (!item) continue;
        // A throwing item costs only its own step: it is logged, stays listed and is tried again
        // next frame.
        try {
            step(*item);
        } catch (const std::exception& e) {
            Log::Error("Animation on '{}' failed: {}", item->gameObject().Name(), e.what());
        } catch (...) {
            Log::Error("Animation on '{}' failed", item->gameObject().Name());
        }
    }
    // Done after the loop, so that no index shifts while items are being stepped.
    std::erase_if(list, [](const Handle<T>& h) { return !h; });
}

}  // namespace

AnimationSystem* AnimationSystem::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(Animator& animator) { animators_.emplace_back(&animator); }
void AnimationSystem::Register(Animation& animation) { animations_.emplace_back(&animation); }

void AnimationSystem::LateFrame() {
    const float game = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    StepAll(animators_, [&](Animator& a) { a.Tick(game, unscaled); });
    StepAll(animations_, [&](Animation& a) { a.Tick(game); });
}

}  // namespace Engine
