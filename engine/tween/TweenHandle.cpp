/*
 * Looks up the current runtime's tween manager on each call, so a reference resolves to null, and
 * a kill does nothing, when there is no runtime or manager.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Runtime.h"

namespace Engine::detail {

namespace {
TweenManager* Manager() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetSystem<TweenManager>() : nullptr;
}
}  // namespace

TweenCore* ResolveTween(TweenRef ref) {
    if (ref.generation == 0) return nullptr;
    TweenManager* manager = Manager();
    return manager ? manager->Resolve(ref) : nullptr;
}

void KillTween(TweenRef ref, bool complete) {
    if (ref.generation == 0) return;
    if (TweenManager* manager = Manager()) manager->Kill(ref, complete);
}

}  // namespace Engine::detail
