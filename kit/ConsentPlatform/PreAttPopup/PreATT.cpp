/*
 * Runs a chain of asynchronous steps: Show keeps the caller's callback, waits for Firebase,
 * downloads the configuration, picks the design it names and lets that view fade in. A missing
 * identifier, a failed request, an unusable answer or an unknown design all lead to
 * OnPreAttComplete, so the caller goes on without the screen. ReportAttStatus is a separate path
 * that needs no earlier Show; it shares BuildUrl with the flow and keeps its own mark in the
 * preferences.
 */
#include "kit/ConsentPlatform/PreAttPopup/PreATT.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace OvKit {

void PreATT::AwakeSingleton() {
    preAttText = std::make_unique<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>>(PRECONSENT_BODY,
                                                                                                    PRECONSENT_BODY_DEFAULT);
}

// With no value set this yields an empty string, which DownloadConfigurationAndShowPreAttScreen
// takes as the sign to end before a request is made.
std::string PreATT::IDFV() const { return testVendorId_.value_or(std::string{}); }

bool PreATT::IsTrackingPerformed() const { return Engine::PlayerPrefs::GetInt(PLAYER_PREFS_REPORT_STATUS_KEY, 0) == 1; }

std::string PreATT::BuildUrl(const char* endpoint) const {
    return UrlBuilder::Build(endpoint, UrlBuilder::QueryData{{"packageId", Engine::Application::Identifier()},
                                                             {"gameVersion", Engine::Application::Version()},
                                                             {"idfv", IDFV()}});
}

void PreATT::Show(std::function<void()> callback) {
    if (callbackOnCompleteOrNull) Engine::Log::Error("[PreAtt][Show] callback is already assigned");
    callbackOnCompleteOrNull = std::move(callback);
    Log("Show initiated...");
    // The steps below finish later, when this object may be gone, so the callbacks hold a handle
    // and do nothing once it no longer resolves.
    const Engine::Handle<PreATT> self(this);
    FirebaseServices::FirebaseInitializer::ExecuteOnReady([self] {
        if (PreATT* p = self.Get()) p->DownloadConfigurationAndShowPreAttScreen();
    });
}

void PreATT::DownloadConfigurationAndShowPreAttScreen() {
    Log("LoadConfig...");
    if (IDFV().empty()) {
        Log("appSetId empty");
        OnPreAttComplete();
        return;
    }
    const std::string url = BuildUrl(CONFIGURATION_ENDPOINT);
    LogPrivate("[DownloadConfigurationAndShowPreAttScreen] url = " + url);
    const Engine::Handle<PreATT> self(this);
    OvWebRequest::Make(
        url,
        [self](const std::string& body) {
            if (PreATT* p = self.Get()) p->OnConfigurationDownloadSuccess(body);
        },
        [self] {
            Log("[OnConfigurationDownloadFail] request failed!");
            if (PreATT* p = self.Get()) p->OnPreAttComplete();
        })
        ->WithAuth()
        .Run();
}

void PreATT::OnConfigurationDownloadSuccess(const std::string& body) {
    if (body.empty()) {
        Log("[OnConfigurationDownloadSuccess] empty server response!");
        OnPreAttComplete();
        return;
    }
    LogPrivate("[OnConfigurationDownloadSuccess] Server response: " + body);
    PreAttConfigurationResponse response;
    // A body that does not parse ends the flow just as an empty one does, so the caller is not
    // left waiting.
    if (!Engine::JsonUtil::FromJson(body, response, "Pre-tracking configuration")) {
        OnPreAttComplete();
        return;
    }
    ShowInternal(response.configurationId);
}

PreATTView* PreATT::GetViewOrNull(const std::string& variantName) const {
    if (designs.empty()) {
        Engine::Log::Error("[PreATT][GetViewOrNull] design is empty");
        return nullptr;
    }
    // Handles whose view has gone are skipped, and the first design with an equal name wins. A
    // null result makes ShowInternal complete without a screen.
    for (const auto& design : designs)
        if (PreATTView* view = design.Get(); view && view->AttVariantName() == variantName) return view;
    return nullptr;
}

void PreATT::ShowInternal(const std::string& variantName) {
    PreATTView* view = GetViewOrNull(variantName);
    if (!view) {
        OnPreAttComplete();
        return;
    }
    // The cached value exists once AwakeSingleton has run; without it, or with an empty remote
    // text, the design keeps the text it already has.
    const std::string text = preAttText ? preAttText->Value() : std::string{};
    if (!text.empty()) view->SetText(text);
    const Engine::Handle<PreATT> self(this);
    view->Show([self] {
        if (PreATT* p = self.Get()) p->OnPreAttComplete();
    });
}

void PreATT::OnPreAttComplete() {
    // The member is emptied before the call, so a callback that starts Show again finds no pending
    // one, and a second completion does nothing.
    auto callback = std::move(callbackOnCompleteOrNull);
    callbackOnCompleteOrNull = nullptr;
    if (callback) callback();
}

void PreATT::ReportAttStatus(const std::string& status) {
    // The mark is written in the success handler alone, so a report that failed is sent again at
    // the next call.
    if (IsTrackingPerformed()) return;
    const std::string url = BuildUrl(REPORT_ENDPOINT);
    const std::string body = Engine::JsonUtil::ToJson(PreAttTrackConsentPostRequestData{status});
    LogPrivate("[ReportAttStatus] url: " + url + " data: " + body);
    // Listeners hear the status before the request goes out and whatever its outcome, but not when
    // an earlier report was already accepted.
    _onAttStatus.Invoke(status);
    OvWebRequest::Make(
        url,
        [](const std::string& answer) {
            Log("[ReportAttStatus] Kr event sended! " + answer);
            Engine::PlayerPrefs::SetInt(PLAYER_PREFS_REPORT_STATUS_KEY, 1);
        },
        [] { Log("[ReportAttStatus] Kr event send failed!"); })
        ->SetOptions(1, REPORT_TIMEOUT, true, nullptr, false)
        .WithAuth()
        .Post(body, "application/json")
        .Run();
}

void PreATT::Log(const std::string& message) { OvLogger::Log("[PreAtt] " + message, false, false); }
void PreATT::LogPrivate(const std::string& message) { OvLogger::Log("[PreAtt] " + message, true, false); }

}  // namespace OvKit
