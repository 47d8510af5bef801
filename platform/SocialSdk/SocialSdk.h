#pragma once

#include "platform/SocialSdk/ISocialSdk.h"

namespace Platform::SocialSdk {

// The social SDK's static surface: every call goes to the desktop SDK unless a test has put a
// double in its place. Main thread only.
class SocialSdk {
public:
    // The desktop SDK (made on first use, kept for the process) while none is set.
    static ISocialSdk& Sdk();
    // Not owned; nullptr goes back to the desktop SDK.
    static void Use(ISocialSdk* sdk);
};

}  // namespace Platform::SocialSdk
