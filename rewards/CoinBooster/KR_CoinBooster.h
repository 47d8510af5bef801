#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/Base/KR_Singleton.h"
#include "rewards/CoinBooster/KRCoinBoosterData.h"
#include "rewards/CoinBooster/KRExp_CoinBooster.h"
#include "rewards/Experiments/Data/EndPointSource.h"

namespace Kindral {

class KR_BoosterPopUp;
class KR_BoosterViewsUpdater;
class KR_Ui_BlockAnimation;

// The coin-booster feature's scene manager. At setup it asks the platform's coin-booster
// experiment whether the feature is on for this user; when it is, it adds its open condition and
// its click action to the platform logo button: a tap opens the booster offer, or shows the short
// confirmation while a booster runs. A rewarded video watched to the end grants a booster (x1.5
// for the experiment's duration, unscaled time), held here until it expires.
//
// The multiplier is not applied to anything the game counts or reports: collected coins and the
// score reports stay as they are, and a booster changes only what the booster views show.
class KR_CoinBooster final : public Utils::KR_Singleton<KR_CoinBooster> {
public:
    static constexpr float BoosterMultiplier = 1.5f;
    // Seconds of game time the confirmation shows after a logo tap while a booster runs.
    static constexpr float ConfirmationSeconds = 2.0f;

    const std::shared_ptr<Experimentes::Implementations::KRExp_CoinBooster>& CoinBoosterFeatureFlag() const {
        return featureFlag_;
    }
    KR_BoosterViewsUpdater* ViewUpdater() const { return _viewUpdater; }
    // The booster held, if any (transient: gone once it expires).
    const KRCoinBoosterData* CoinBoosterData() const { return _busters.empty() ? nullptr : &_busters.front(); }
    bool IsBoosterActive() const { return !_busters.empty(); }
    bool IsFeatureOn() const { return featureFlag_ && featureFlag_->IsOn(); }
    bool IsPopUpShown() const;
    // The setup has ended (the experiment answered, was forced, or failed).
    bool IsSetupDone() const { return setupDone_; }

    // The logo's open condition: the feature is on, neither the offer, its rewarded video nor the
    // confirmation is on screen, and a rewarded video is loaded.
    bool CanOpenLogoForBooster() const;
    // The logo's click action.
    void OpenBooster();
    bool OpenOnlyIfFeatureIsActive() const { return IsFeatureOn(); }
    // A new booster replaces the one running, so it starts with its full duration.
    void AddCoinBooster(const KRCoinBoosterData& booster);
    void PauseAutoPopUp(bool pause);
    // amount x the largest multiplier held (at least x1).
    float CalculateBoostedScore(float amount) const;

    // Scene data.
    Experimentes::EndPointSource _endPointSource = Experimentes::EndPointSource::FromFirebase;
    std::string _forcedResponse;
    bool _applyForcedResponse = false;
    KR_BoosterViewsUpdater* _viewUpdater = nullptr;
    KR_BoosterPopUp* _boosterPopUp = nullptr;
    KR_Ui_BlockAnimation* _confirmAnimation = nullptr;

    bool IsOneBoosterDone = false;

protected:
    void InitSingleton() override;
    void DeInitSingleton() override;
    void Update() override;

private:
    void FinishSetup();

    std::shared_ptr<Experimentes::Implementations::KRExp_CoinBooster> featureFlag_;
    std::vector<KRCoinBoosterData> _busters;
    std::vector<KRCoinBoosterData> _toDeleteCache;
    bool setupDone_ = false;
};

}  // namespace Kindral
