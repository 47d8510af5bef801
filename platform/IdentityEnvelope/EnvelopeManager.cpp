/*
 * Forwards each manager's calls to one service shared by the process, created on first use.
 * Disposal is kept per manager: a disposed one stops forwarding and answers requests with an error
 * itself, while others go on using the service.
 */
#include "platform/IdentityEnvelope/EnvelopeManager.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/IdentityEnvelope/DesktopEnvelopeService.h"

namespace Platform::IdentityEnvelope {
namespace {

std::unique_ptr<IEnvelopeService>& Installed() {
    static std::unique_ptr<IEnvelopeService> service;
    return service;
}

bool logging = true;

}  // namespace

EnvelopeManager::EnvelopeManager() = default;

EnvelopeManager::~EnvelopeManager() = default;

void EnvelopeManager::SetHasConsentForNoLegislation(bool consent) {
    if (!disposed_) Service().SetHasConsentForNoLegislation(consent);
}

void EnvelopeManager::Initialize(const EnvelopeConfiguration& configuration,
                                 IEnvelopeService::SuccessCallback onSuccess, IEnvelopeService::ErrorCallback onError) {
    if (disposed_) {
        // Posted straight to the queue with only the callback captured, so the error still arrives
        // if the manager is destroyed first.
        if (onError) Engine::MainThreadQueue::Post([onError] { onError("the manager was disposed"); });
        return;
    }
    Service().Initialize(configuration, std::move(onSuccess), std::move(onError));
}

void EnvelopeManager::GetEnvelope(const HashedEmailIdentifier& identifier, IEnvelopeService::EnvelopeCallback onEnvelope,
                                  IEnvelopeService::ErrorCallback onError) {
    if (disposed_) {
        if (onError) Engine::MainThreadQueue::Post([onError] { onError("the manager was disposed"); });
        return;
    }
    Service().GetEnvelope(identifier, std::move(onEnvelope), std::move(onError));
}

void EnvelopeManager::Reset() {
    // The service is shared, so this also clears the initialisation other managers rely on.
    if (!disposed_) Service().Reset();
}

void EnvelopeManager::Dispose() {
    // Must come before the flag is set, because Reset does nothing on a disposed manager. A second
    // Dispose therefore leaves the service alone.
    Reset();
    disposed_ = true;
    globalCallback_ = nullptr;
}

void EnvelopeManager::SetLogging(bool on) { logging = on; }

bool EnvelopeManager::IsLogging() { return logging; }

IEnvelopeService& EnvelopeManager::UseService(std::unique_ptr<IEnvelopeService> service) {
    // The previous service is destroyed here, so references obtained earlier from Service or
    // UseService no longer hold.
    Installed() = service ? std::move(service) : std::make_unique<DesktopEnvelopeService>();
    return *Installed();
}

IEnvelopeService& EnvelopeManager::Service() {
    if (!Installed()) Installed() = std::make_unique<DesktopEnvelopeService>();
    return *Installed();
}

}  // namespace Platform::IdentityEnvelope
