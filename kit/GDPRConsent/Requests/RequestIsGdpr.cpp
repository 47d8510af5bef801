/*
 * Runs the GDPR check through network wait, request and answer, with answered_ ending it after one
 * outcome. Failures take two routes: a failed request goes to OnResponceGdprFail, which retries
 * while tries remain, but an answer without a usable bool goes straight to Fail.
 */
#include "kit/GDPRConsent/Requests/RequestIsGdpr.h"

#include "engine/log/Log.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace OvKit {

std::shared_ptr<RequestIsGdpr> RequestIsGdpr::Start(std::function<void(bool)> callback, std::function<void()> callbackFail) {
    std::shared_ptr<RequestIsGdpr> request(new RequestIsGdpr(std::move(callback), std::move(callbackFail)));
    // The shared_ptr must own the request before this call, as the check takes a shared_ptr to
    // itself.
    request->CheckIsConsentGdprRequired();
    return request;
}

RequestIsGdpr::RequestIsGdpr(std::function<void(bool)> callback, std::function<void()> callbackFail)
    : onConsentDataRetrieved(std::move(callback)), onFail(std::move(callbackFail)) {}

std::string RequestIsGdpr::Url() {
    const std::string& base = ConsentRequestsSettings::i().userServiceBaseUrl;
    // An empty base gives an empty result rather than a bare endpoint, which lets the check notice
    // the missing address.
    if (base.empty()) return {};
    return UrlBuilder::Build(base, ENDPOINT, std::nullopt);
}

void RequestIsGdpr::CheckIsConsentGdprRequired() {
    if (answered_) return;
    auto self = Self();
    if (!isInternetConnectionAvailable()) {
        // The lambda's copy of self keeps the request alive while offline, and no try is spent.
        WaitInternetConnection([self] { self->CheckIsConsentGdprRequired(); });
        return;
    }
    Log("Check is GDPR Required...", false, false);
    const std::string url = Url();
    Log(url, false, true);
    if (UserConsentSettings::i().isForceGdprSet) {
        Coroutines::ActionDelayed([self] { self->OnResponceGdpr(R"({"useGdpr":true})"); }, FORCED_ANSWER_DELAY);
        return;
    }
    if (url.empty()) {
        Engine::Log::Warning("###ConsentRequirementsRequests: no user-service address is set; the GDPR check fails");
        OnResponceGdprFail();
        return;
    }
    OvWebRequest::Make(url, [self](const std::string& body) { self->OnResponceGdpr(body); },
                       [self] { self->OnResponceGdprFail(); })
        ->WithAuth()
        .Run();
}

void RequestIsGdpr::OnResponceGdpr(const std::string& s) {
    if (answered_) return;
    Log("Responce GDPR: " + s, false, false);
    if (s.find("useGdpr") == std::string::npos) {
        // No retry here: a server that answered with other content ends the check, whatever
        // failCounter still holds.
        Fail();
        return;
    }
    const std::optional<bool> useGdpr = ReadBoolMember(s, "useGdpr");
    if (!useGdpr) {
        // A body that merely mentions the key is no answer: the check fails, so GDPR applies.
        Engine::Log::Warning("###ConsentRequirementsRequests: the GDPR answer holds no bool \"useGdpr\"; GDPR is taken to apply");
        Fail();
        return;
    }
    Log(std::string("useGdpr: ") + (*useGdpr ? "True" : "False"), true, false);
    answered_ = true;
    if (onConsentDataRetrieved) onConsentDataRetrieved(*useGdpr);
}

void RequestIsGdpr::OnResponceGdprFail() {
    if (answered_) return;
    Log("Check is GDPR applyable failed", true, false);
    // With 3 at the start, the third failure reaches 0 and calls Fail; the earlier two wait and
    // try again.
    failCounter -= 1;
    if (failCounter <= 0) {
        Log("Can't get GDPR from server!", true, false);
        Fail();
        return;
    }
    Log("Retry in 1 sec...", true, false);
    auto self = Self();
    Coroutines::ActionDelayed([self] { self->CheckIsConsentGdprRequired(); }, RETRY_DELAY);
}

// Both failure routes end here. The flag is set before onFail runs, so late answers and repeated
// calls are ignored.
void RequestIsGdpr::Fail() {
    if (answered_) return;
    answered_ = true;
    if (onFail) onFail();
}

}  // namespace OvKit
