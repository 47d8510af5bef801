#pragma once

namespace OvKit {

enum class ConsentProviderType {
    // The in-house provider with its own panels.
    KindralGdprConsent = 0,
    // The consent-management platform.
    Usercentrics = 1,
};

inline const char* ToString(ConsentProviderType type) {
    return type == ConsentProviderType::Usercentrics ? "Usercentrics" : "KindralGdprConsent";
}

}  // namespace OvKit
