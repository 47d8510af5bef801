#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/MainThreadDelivery.h"
#include "engine/core/Object.h"
#include "platform/ConsentManagement/ConsentStore.h"
#include "platform/ConsentManagement/FirstLayerBanner.h"
#include "platform/ConsentManagement/IConsentPlatform.h"
#include "platform/ConsentManagement/Ruleset.h"
#include "platform/ConsentManagement/TcString.h"

namespace Platform::ConsentManagement {

// The consent platform of the desktop build. Initialisation reads the ruleset file and the
// decision stored in the data folder; consent must be collected while no decision is stored for
// the ruleset's version or the ruleset names a service or vendor the decision lacks. The first
// layer is an in-game panel (FirstLayerBanner); its answer is stored, with the TC string and the
// US Privacy string built from it, before the dismissal and then the consent-updated
// subscribers are answered on the next frame.
//
// How the answer becomes the consent string: vendors consent as switched (all on accepting all,
// all off denying all); a purpose is consented when a consented vendor declares it (every
// declared purpose on accepting all); legitimate interests are established for the declared
// purposes and vendors unless the user denied all, which objects to them; no special feature is
// opted in. Times are the device's UTC clock in deciseconds.
class DesktopConsentPlatform final : public IConsentPlatform {
public:
    // dataFolder empty: the decision lives in memory only.
    explicit DesktopConsentPlatform(std::filesystem::path dataFolder);
    ~DesktopConsentPlatform() override;

    void Initialize(const std::string& rulesetId, const SdkOptions& options, ReadyCallback onReady,
                    ErrorCallback onError) override;
    bool IsInitialized() const override { return ruleset_.has_value(); }
    void ShowFirstLayer(const BannerSettings& settings, DismissCallback onDismiss) override;
    void ClearUserSession(std::function<void()> onSuccess, ErrorCallback onError) override;
    SubscriptionId SubscribeOnConsentUpdated(UpdateCallback callback) override;
    void UnsubscribeOnConsentUpdated(SubscriptionId id) override;
    void GetTCFData(TcfCallback callback) override;
    std::optional<CCPAData> GetUSPData() const override;

    // The first layer on screen, or null.
    FirstLayerBanner* Banner() const { return banner_.Get(); }
    // The decision of this run (stored or not); none before one is made or after a reset.
    const std::optional<StoredDecision>& Decision() const { return decision_; }
    // Empty without a data folder or before initialisation.
    std::filesystem::path StoreFile() const { return store_ ? store_->File() : std::filesystem::path{}; }

    // The consent string of an answer; public for tests of the rules above.
    static TcCoreSegment BuildTcSegment(const Ruleset& ruleset, UserInteraction interaction, const BannerChoices& choices,
                                        std::int64_t created, std::int64_t updated);

private:
    bool ShouldCollectConsent() const;
    std::vector<ServiceConsent> Consents() const;
    BannerChoices StoredChoices() const;
    void TakeAnswer(UserInteraction interaction, const BannerChoices& choices);

    std::filesystem::path dataFolder_;
    std::optional<Ruleset> ruleset_;
    std::unique_ptr<ConsentStore> store_;
    std::optional<StoredDecision> decision_;
    Engine::Handle<FirstLayerBanner> banner_;
    std::vector<DismissCallback> waitingOnBanner_;
    std::map<SubscriptionId, UpdateCallback> subscribers_;
    SubscriptionId nextSubscription_ = 1;
    Engine::MainThreadDelivery delivery_;
};

}  // namespace Platform::ConsentManagement
