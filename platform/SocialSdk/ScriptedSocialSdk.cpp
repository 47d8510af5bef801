/*
 * Lets a test finish the waiting initialisations on demand, if there are any.
 */
#include "platform/SocialSdk/ScriptedSocialSdk.h"

namespace Platform::SocialSdk {

bool ScriptedSocialSdk::CompleteInit() {
    if (!HasPendingInit()) return false;
    Complete();
    return true;
}

}  // namespace Platform::SocialSdk
