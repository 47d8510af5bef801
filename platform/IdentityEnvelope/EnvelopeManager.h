#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/IdentityEnvelope/IEnvelopeService.h"

namespace Platform::IdentityEnvelope {

// The SDK's global callback object: events and errors that belong to no single call.
struct EnvelopeGlobalCallback {
    std::function<void(const std::string& event)> onEventFired;
    std::function<void(const std::string& message)> onError;
};

// The identity-envelope SDK's manager as the kit makes it. Every call goes to the process's
// service: the desktop one (DesktopEnvelopeService) unless UseService put another in. Main
// thread only; answers arrive on later frames (see IEnvelopeService).
class EnvelopeManager {
public:
    EnvelopeManager();
    ~EnvelopeManager();
    EnvelopeManager(const EnvelopeManager&) = delete;
    EnvelopeManager& operator=(const EnvelopeManager&) = delete;

    // Not owned; null forgets it.
    void SetGlobalCallback(EnvelopeGlobalCallback* callback) { globalCallback_ = callback; }
    EnvelopeGlobalCallback* GlobalCallback() const { return globalCallback_; }

    void SetHasConsentForNoLegislation(bool consent);
    void Initialize(const EnvelopeConfiguration& configuration, IEnvelopeService::SuccessCallback onSuccess,
                    IEnvelopeService::ErrorCallback onError);
    void GetEnvelope(const HashedEmailIdentifier& identifier, IEnvelopeService::EnvelopeCallback onEnvelope,
                     IEnvelopeService::ErrorCallback onError);
    void Reset();
    // Resets and lets go of the service for this manager; later calls answer with an error.
    void Dispose();

    // The SDK's own logging, for every manager.
    static void SetLogging(bool on);
    static bool IsLogging();

    // Puts a service in for the process (tests put a ScriptedEnvelopeService in); null puts the
    // desktop one back. Returns the one in place.
    static IEnvelopeService& UseService(std::unique_ptr<IEnvelopeService> service);
    static IEnvelopeService& Service();

private:
    EnvelopeGlobalCallback* globalCallback_ = nullptr;
    bool disposed_ = false;
};

}  // namespace Platform::IdentityEnvelope
