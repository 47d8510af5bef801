#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ConsentManagement/ConsentRecords.h"

namespace Platform::ConsentManagement {

// What the consent platform does behind its scene component (ConsentSdk): the desktop platform
// with its ruleset file, stored decision and first layer, or a scripted double in tests. Main
// thread only. Every callback arrives on the main thread, at the start of a later frame, and
// never after the platform object is gone.
class IConsentPlatform {
public:
    using ReadyCallback = std::function<void(const ReadyStatus&)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using DismissCallback = std::function<void(const ConsentUserResponse&)>;
    using UpdateCallback = std::function<void(const UpdatedConsentEvent&)>;
    using TcfCallback = std::function<void(const TCFData&)>;
    using SubscriptionId = std::uint64_t;

    virtual ~IConsentPlatform() = default;

    // One of the two callbacks runs once.
    virtual void Initialize(const std::string& rulesetId, const SdkOptions& options, ReadyCallback onReady,
                            ErrorCallback onError) = 0;
    virtual bool IsInitialized() const = 0;
    // onDismiss runs once the user has answered; a first layer already on screen answers every
    // caller waiting on it.
    virtual void ShowFirstLayer(const BannerSettings& settings, DismissCallback onDismiss) = 0;
    // Forgets the stored decision. One of the two callbacks runs once.
    virtual void ClearUserSession(std::function<void()> onSuccess, ErrorCallback onError) = 0;
    // Called after every change the user makes (after the first layer's dismissal answers).
    virtual SubscriptionId SubscribeOnConsentUpdated(UpdateCallback callback) = 0;
    virtual void UnsubscribeOnConsentUpdated(SubscriptionId id) = 0;
    virtual void GetTCFData(TcfCallback callback) = 0;
    // Nothing before initialisation.
    virtual std::optional<CCPAData> GetUSPData() const = 0;
};

}  // namespace Platform::ConsentManagement
