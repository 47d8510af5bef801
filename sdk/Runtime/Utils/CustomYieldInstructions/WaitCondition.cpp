/*
 * Folds predicate and callback into the one callable that the wait polls.
 */
#include "sdk/Runtime/Utils/CustomYieldInstructions/WaitCondition.h"

namespace MorvaneSDK::Utils::CustomYieldInstructions {

WaitCondition::WaitCondition(std::function<bool()> predicate, Engine::Action onComplete)
    : keepWaiting_([predicate = std::move(predicate), onComplete = std::move(onComplete)] {
          if (!predicate()) return true;
          // No finished flag is kept, so polling again after completion could run this again.
          if (onComplete) onComplete();
          return false;
      }) {}

}  // namespace MorvaneSDK::Utils::CustomYieldInstructions
