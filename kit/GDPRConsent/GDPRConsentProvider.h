#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MulticastEvent.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "kit/GDPRConsent/IConsentProvider.h"

namespace OvKit {

class UserConsentPanelHolder;

// The in-house consent provider: its own GDPR panel (an advertising and an analytics switch) and
// do-not-sell panel, the answers kept in engine preferences (no prefix, not flushed) and replayed
// on later runs, the panel's texts from a texts file with built-in defaults. The facade never
// chooses it in this build.
class GDPRConsentProvider final : public IConsentProvider {
public:
    static constexpr const char* KEY_SAVED = "_isConsentSaved";
    static constexpr const char* KEY_ADS = "_isAdsEnabledLastTime";
    static constexpr const char* KEY_ANALYTICS = "_isAnalyticsEnabledLastTime";
    static constexpr const char* KEY_DO_NOT_SELL = "_isDoNotSell";
    // 1 once the one-time repair of older saved answers has run.
    static constexpr const char* KEY_FIXED_OLD = "Z2Rwcl9maXhfYW5sdA";
    static constexpr const char* STATS_EVENT = "gdpr_user_consent_stats";

    struct GdprTextItem {
        std::string name;
        std::string text;
        ENGINE_JSON_RECORD(GdprTextItem, name, text)
    };
    // The texts file: {"data": [{"name": ..., "text": ...}, ...]}.
    struct GdprData {
        std::vector<GdprTextItem> data;
        ENGINE_JSON_RECORD(GdprData, data)
    };

    GDPRConsentProvider() = default;

    void Initialize() override;
    bool GetAteFlagValue() override { return IsConsentAds_; }
    bool IsConsentSet() override { return IsConsentAdsSet_; }
    bool IsConsentAds() override { return IsConsentAds_; }
    bool IsConsentAnalytics() override { return IsConsentAnalytics_; }
    bool IsConsentFacebook() override { return IsConsentAnalytics_; }
    bool IsConsentKindral() override { return IsConsentAdsSet_ && IsConsentAds_ && IsConsentAnalytics_; }
    bool IsConsentLiveramp() override { return false; }
    bool IsConsentAmazon() override { return IsConsentAds_; }
    bool IsCPPAOptedOut() override;
    bool GetConsentByName(const std::string&) override { return IsConsentAds_ && IsConsentAnalytics_; }
    void AddOnConsentChanged(Engine::Action handler) override { OnConsentChanged.Add(std::move(handler)); }
    void RemoveOnConsentChanged(const Engine::Action& handler) override { OnConsentChanged.Remove(handler); }
    void OnClickPrivacyButton() override { ShowGdprPanel(); }
    void OnClickCPPAButton() override { ShowCppaPanel(); }

    // Stores the do-not-sell choice and raises OnConsentChanged when it differs from the stored one.
    void SetCPPAOptedOut(bool value);
    bool IsDoNotSellSet() const;
    bool IsConsentAdsSet() const { return IsConsentAdsSet_; }
    bool IsConsentAnalyticsSet() const { return IsConsentAnalyticsSet_; }
    static bool isGDPRSaved();
    static bool isAdsEnabledLastTime();
    static bool isAnalyticsEnabledLastTime();

    void AskGdprConsent(bool isGdprApplyable);
    void ShowUserConsentCheck();
    void GetConsentTry();
    // The texts file: the maker's when the company name says so, else the other publisher's.
    static std::string GetUrl();
    // Empty text: the default texts. Shows the GDPR panel in every case.
    void ApplyData(const std::string& json);
    void ShowGdprPanel();
    void ShowCppaPanel();
    void OnRecieveConsentFromPanel(bool isAds, bool isAnalytics);
    void OnRecievedCppaState(bool value) { SetCPPAOptedOut(value); }
    void submitUserConsentAnalytics(bool isAnalytics, bool isSave);
    void submitUserConsentAds(bool value, bool isSave);

    static void SetPageIndex(int page) { _page = page; }
    static int PageIndex() { return _page; }
    // The text of the first item of that name, or nothing.
    static std::optional<std::string> GetString(const std::string& name);
    static const GdprData& Data() { return _data; }
    static GdprData DefaultData();

    static void Log(const std::string& m, bool isForce = false);

    Engine::MulticastEvent<> OnConsentChanged;

private:
    void FixOldVer();
    UserConsentPanelHolder* Holder();

    Engine::Handle<UserConsentPanelHolder> userConsentPanelHolder;
    // Answers of the texts request that arrive after the provider has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool IsConsentAdsSet_ = false;
    bool IsConsentAds_ = false;
    bool IsConsentAnalyticsSet_ = false;
    bool IsConsentAnalytics_ = false;
    static inline GdprData _data;
    static inline int _page = 0;
};

}  // namespace OvKit
