/*
 * Works out the user's consent for this run and remembers the answers. Initialize repairs old
 * saved answers, then takes one of three ways: where no question is needed both consents are
 * granted unsaved, a saved answer is replayed, and otherwise the texts are requested and the panel
 * is shown once the request answers. Panel answers and replayed ones both arrive in
 * OnRecieveConsentFromPanel, which submits analytics and then ads. GDPRPanel reads its texts and
 * reports its page through the static _data and _page, so ApplyData fills the texts before it
 * opens the panel.
 */
#include "kit/GDPRConsent/GDPRConsentProvider.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/GDPRConsent/GdprConsentSettings.h"
#include "kit/GDPRConsent/Panels/UserConsentPanelHolder.h"
#include "kit/GDPRConsent/Panels/UserConsentPanelTemplate.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "platform/AppServices/Analytics.h"

namespace OvKit {
namespace {

using Engine::PlayerPrefs;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// A key that was never written reads as 0, so these flags are false until an answer is stored.
// Only HasKey can tell "never chosen" from "chose no".
bool GDPRConsentProvider::isGDPRSaved() { return PlayerPrefs::GetInt(KEY_SAVED, 0) == 1; }
bool GDPRConsentProvider::isAdsEnabledLastTime() { return PlayerPrefs::GetInt(KEY_ADS, 0) == 1; }
bool GDPRConsentProvider::isAnalyticsEnabledLastTime() { return PlayerPrefs::GetInt(KEY_ANALYTICS, 0) == 1; }
bool GDPRConsentProvider::IsCPPAOptedOut() { return PlayerPrefs::GetInt(KEY_DO_NOT_SELL, 0) == 1; }
bool GDPRConsentProvider::IsDoNotSellSet() const { return PlayerPrefs::HasKey(KEY_DO_NOT_SELL); }

UserConsentPanelHolder* GDPRConsentProvider::Holder() {
    // Loaded on first need, and again whenever the handle tests false. The result can still be
    // null, so callers check it.
    if (!userConsentPanelHolder) {
        UserConsentPanelTemplate::EnsureRegistered();
        userConsentPanelHolder = UserConsentPanelHolder::Load();
    }
    return userConsentPanelHolder.Get();
}

void GDPRConsentProvider::Initialize() {
    Holder();
    FixOldVer();
    // Only a value equal to false skips the question; anything else leads to asking.
    AskGdprConsent(ConsentRequirements::IsGdpr != false);
}

void GDPRConsentProvider::FixOldVer() {
    if (PlayerPrefs::GetInt(KEY_FIXED_OLD, 0) == 1) return;
    // Older versions saved an advertising consent without the analytics one: ask again once.
    if (isGDPRSaved() && isAdsEnabledLastTime() && !isAnalyticsEnabledLastTime()) {
        Engine::Log::Info("###UserConsent: FixOldVer 1");
        // Clearing this one key is enough: ShowUserConsentCheck, which runs later in Initialize,
        // then finds no saved answer and opens the panel.
        PlayerPrefs::SetInt(KEY_SAVED, 0);
    }
    // Set even when nothing needed repair. Otherwise a user who later accepts ads but refuses
    // analytics (1 and 0) would match the test above and be asked again on the next run.
    PlayerPrefs::SetInt(KEY_FIXED_OLD, 1);
}

void GDPRConsentProvider::AskGdprConsent(bool isGdprApplyable) {
    if (isGdprApplyable) {
        Log("Show Consent");
        ShowUserConsentCheck();
        return;
    }
    Log("No need to show consent");
    // Granted for this run only. KEY_SAVED stays untouched, so the user is still asked if a later
    // run finds that consent is required.
    submitUserConsentAnalytics(true, false);
    submitUserConsentAds(true, false);
}

void GDPRConsentProvider::ShowUserConsentCheck() {
    if (isGDPRSaved()) {
        OnRecieveConsentFromPanel(isAdsEnabledLastTime(), isAnalyticsEnabledLastTime());
        return;
    }
    Log("Show GDPR Conset panel...", true);
    GetConsentTry();
}

std::string GDPRConsentProvider::GetUrl() {
    const auto& settings = GdprConsentSettings::i();
    if (settings.IsMor()) return settings.morvaneTextsHost + "/public-vestrel/docs/gdpr_consent.json";
    return settings.kqeTextsHost + "/gdpr_consent_games_2/gdpr_game_data_kqe.json";
}

void GDPRConsentProvider::GetConsentTry() {
    const std::string url = GetUrl();
    Log("GetConsentTry " + url);
    // The callbacks hold the flag weakly. A shared copy would keep it alive for as long as the
    // request exists, and the expiry test could never succeed.
    std::weak_ptr<bool> alive = alive_;
    OvWebRequest::Make(
        url,
        [this, alive](const std::string& body) {
            if (!alive.expired()) ApplyData(body);
        },
        [this, alive] {
            // A failed request passes an empty body, which selects the default texts, so the user
            // is still asked.
            if (!alive.expired()) ApplyData({});
        })
        ->Run();
}

GDPRConsentProvider::GdprData GDPRConsentProvider::DefaultData() {
    const auto& settings = GdprConsentSettings::i();
    const std::string publisher = settings.publisherName.empty() ? std::string("the publisher") : settings.publisherName;
    GdprData data;
    // The item names must match the ones GDPRPanel::SetTexts looks up.
    data.data.push_back(
        {"main_text",
         "Hi! With your consent, we use data from your device to improve the game's mechanics and stability and to show "
         "you more relevant ads. If you change your mind, write to us at " +
             settings.contactEmail + "."});
    data.data.push_back({"analytics_text", "Facebook, Google and " + publisher});
    data.data.push_back({"ads_text", "AppLovin, Google, Fyber, Unity Ads, ironSource, Vungle, Inmobi, AdColony and Facebook"});
    std::string links = "Here are links to our partners' privacy policies:\r\n";
    for (const std::string& link : settings.partnerLinks) links += link + "\r\n\r\n";
    links += "How your data makes this game better!\r\nThanks for coming in here!";
    data.data.push_back({"links_to_partners", links});
    return data;
}

void GDPRConsentProvider::ApplyData(const std::string& json) {
    if (json.empty()) {
        Log("Applying default gdpr panel data...");
        _data = DefaultData();
    } else {
        // Read into a local first, so that a record failing halfway never leaves partly read texts
        // in _data.
        GdprData parsed;
        std::string error;
        try {
            const Engine::Json j = Engine::Json::parse(json);
            // Valid JSON can also be an array or a number, which parses without an exception but
            // cannot fill the record.
            if (j.is_object()) from_json(j, parsed);
            else error = "not a JSON object";
        } catch (const Engine::Json::exception& e) {
            error = e.what();
        }
        if (error.empty()) {
            _data = std::move(parsed);
        } else {
            Engine::Log::Error("#GDPR_Consent ERROR: {}", error);
            _data = DefaultData();
        }
    }
    ShowGdprPanel();
}

std::optional<std::string> GDPRConsentProvider::GetString(const std::string& name) {
    for (const auto& item : _data.data)
        if (item.name == name) return item.text;
    // Nothing, rather than an empty text, lets the panel keep the text it already shows.
    return std::nullopt;
}

void GDPRConsentProvider::ShowGdprPanel() {
    UserConsentPanelHolder* holder = Holder();
    // Without a holder or a panel no answer is recorded, and the consent flags stay as they were.
    if (!holder) return;
    holder->CheckInitialize();
    if (GDPRPanel* panel = holder->PanelGdpr())
        panel->ShowPanel([this](bool isAds, bool isAnalytics) { OnRecieveConsentFromPanel(isAds, isAnalytics); });
}

void GDPRConsentProvider::ShowCppaPanel() {
    UserConsentPanelHolder* holder = Holder();
    if (!holder) return;
    holder->CheckInitialize();
    if (CPPAPanel* panel = holder->PanelCppa())
        panel->ShowPanel([this](bool value) { OnRecievedCppaState(value); }, IsCPPAOptedOut());
}

void GDPRConsentProvider::OnRecieveConsentFromPanel(bool isAds, bool isAnalytics) {
    Log(std::string("OnRecieveConsentFromPanel ") + TrueFalse(isAds) + "  " + TrueFalse(isAnalytics));
    // Analytics goes first because IsConsentSet looks only at the ads answer. By the time it turns
    // true, and KEY_SAVED is written, the analytics answer is already in place.
    submitUserConsentAnalytics(isAnalytics, true);
    submitUserConsentAds(isAds, true);
    Log(std::string("###GDPR: ads:") + TrueFalse(isAds) + " analyt:" + TrueFalse(isAnalytics) + " page:" + std::to_string(_page));
    // Pages count from 0 but are reported from 1: _page 2 is sent as 3. The value is taken now, so
    // paging done before the services are ready does not change the event.
    const std::int64_t pageViewed = static_cast<std::int64_t>(_page) + 1;
    FirebaseServices::FirebaseInitializer::ExecuteOnReady([pageViewed, isAds, isAnalytics] {
        Platform::AppServices::Analytics::LogEvent(STATS_EVENT, {{"pageViewed", pageViewed},
                                                                 {"advertisingConsent", std::string(TrueFalse(isAds))},
                                                                 {"analyticsConsent", std::string(TrueFalse(isAnalytics))}});
    });
}

void GDPRConsentProvider::submitUserConsentAnalytics(bool isAnalytics, bool isSave) {
    Log(std::string("Set ConsentAnalytics:") + TrueFalse(isAnalytics) + "   save: " + TrueFalse(isSave));
    IsConsentAnalyticsSet_ = true;
    IsConsentAnalytics_ = isAnalytics;
    if (isSave) PlayerPrefs::SetInt(KEY_ANALYTICS, isAnalytics ? 1 : 0);
    // Raised after the fields and the preference are set, so handlers read the new answer. It is
    // raised even when the answer is unchanged.
    OnConsentChanged.Invoke();
    // The engine collects no analytics of its own here, so there is nothing more to switch.
}

void GDPRConsentProvider::submitUserConsentAds(bool value, bool isSave) {
    Log(std::string("Set GDPR Ads Consent: ") + TrueFalse(value), true);
    IsConsentAdsSet_ = true;
    IsConsentAds_ = value;
    if (isSave) {
        PlayerPrefs::SetInt(KEY_ADS, value ? 1 : 0);
        // Marks both answers as saved, not just this one.
        PlayerPrefs::SetInt(KEY_SAVED, 1);
    }
    Log("INVOKE onAdsConsent");
    OnConsentChanged.Invoke();
}

void GDPRConsentProvider::SetCPPAOptedOut(bool value) {
    // An absent key reads as false, so choosing false with nothing stored writes nothing and
    // raises nothing.
    if (IsCPPAOptedOut() == value) return;
    Log(std::string("Set donotsell ") + TrueFalse(value));
    PlayerPrefs::SetInt(KEY_DO_NOT_SELL, value ? 1 : 0);
    OnConsentChanged.Invoke();
}

void GDPRConsentProvider::Log(const std::string& m, bool isForce) {
    if (isForce || UserConsentSettings::i().IsLog) OvLogger::Log("###UserConsent: " + m, false, isForce);
}

}  // namespace OvKit
