#include "platform/SocialSdk/SocialSdk.h"

#include "platform/SocialSdk/DesktopSocialSdk.h"

namespace Platform::SocialSdk {
namespace {

ISocialSdk* used = nullptr;

}  // namespace

ISocialSdk& SocialSdk::Sdk() {
    if (used) return *used;
    static auto* desktop = new DesktopSocialSdk();  // lives for the process: posted work may reach it
    return *desktop;
}

void SocialSdk::Use(ISocialSdk* sdk) { used = sdk; }

}  // namespace Platform::SocialSdk
