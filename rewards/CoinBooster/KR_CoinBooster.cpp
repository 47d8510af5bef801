/*
 * Connects the coin-booster experiment to the platform logo button and holds the granted booster
 * until it expires. Setup takes the experiment's answer, forced or awaited, and adds the logo
 * callbacks only when the feature is on. A logo tap then leads to the confirmation or to the
 * offer; the offer hands back a booster after a watched video, and the frame update drops it once
 * its time is over.
 */
#include "rewards/CoinBooster/KR_CoinBooster.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Delegate.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "rewards/Base/Animations/KR_Ui_BlockAnimation.h"
#include "rewards/Base/KRLog.h"
#include "rewards/Base/KR_LogTags.h"
#include "rewards/CoinBooster/PopUp/KR_BoosterPopUp.h"
#include "rewards/Logo/KR_LogoButton.h"

namespace Kindral {

namespace {

using Logo = KRLogo::KR_LogoButton;

// Booster records keep float seconds, so the engine's clock is narrowed to the same type before it
// is compared with them.
float UnscaledNow() { return static_cast<float>(Engine::Time::UnscaledTime()); }

}  // namespace

// ShowPopUp sets this flag and ClosePopUp leaves it set, so the result tells that the offer has
// opened at least once, not that it is on screen now.
bool KR_CoinBooster::IsPopUpShown() const { return _boosterPopUp && _boosterPopUp->IsPopUpShwon; }

void KR_CoinBooster::InitSingleton() {
    Utils::KR_Singleton<KR_CoinBooster>::InitSingleton();
    featureFlag_ = std::make_shared<Experimentes::Implementations::KRExp_CoinBooster>();
    if (_applyForcedResponse) {
        std::string error;
        if (!featureFlag_->ForceResponse(_forcedResponse, &error)) {
            Engine::Log::Error("Booster setup failed: {}", error);
            setupDone_ = true;
            return;
        }
        FinishSetup();
        return;
    }
    // The answer can arrive after this object is gone, so the callback keeps a handle and looks
    // the object up again instead of capturing this.
    const Engine::Handle<KR_CoinBooster> self(this);
    featureFlag_->Init(_endPointSource).OnCompleted([self](const Utils::KRTask<bool>& task) {
        KR_CoinBooster* booster = self.Get();
        if (!booster) return;
        if (task.IsFaulted()) {
            Engine::Log::Error("Booster setup failed: {}", task.Error());
            booster->setupDone_ = true;
            return;
        }
        booster->FinishSetup();
    });
}

void KR_CoinBooster::FinishSetup() {
    setupDone_ = true;
    if (featureFlag_->IsOn()) {
        if (Logo* logo = Logo::InstanceSafe()) {
            logo->SubscribeOpenCondition(Logo::Condition::Bind<&KR_CoinBooster::CanOpenLogoForBooster>(this));
            logo->SubscribeOnClick(Engine::Action::Bind<&KR_CoinBooster::OpenBooster>(this));
        }
    }
    // No booster is held yet, so the record's place stays empty.
    Utils::KRLog::Log(fmt::format("Booster initialized: {0}", ""), Utils::KR_LogTags::Experiments, this);
}

bool KR_CoinBooster::CanOpenLogoForBooster() const {
    if (!IsFeatureOn()) return false;
    if (_boosterPopUp && (_boosterPopUp->IsPopUpActive() || _boosterPopUp->IsShowingAds)) return false;
    if (_confirmAnimation && _confirmAnimation->IsActive()) return false;
    const AdNetworksManager* ads = AdNetworksManager::instance();
    return ads && ads->RewardedVideoLoaded();
}

void KR_CoinBooster::OpenBooster() {
    if (!IsFeatureOn()) return;
    // An expired booster stays in the list until the next Update, so expiry is tested here as
    // well; a tap in that gap opens the offer, not the confirmation.
    if (const KRCoinBoosterData* booster = CoinBoosterData(); booster && !booster->IsExpired(UnscaledNow())) {
        if (_confirmAnimation) _confirmAnimation->ShowFor(ConfirmationSeconds);
        return;
    }
    if (_boosterPopUp) _boosterPopUp->ShowPopUp();
}

void KR_CoinBooster::AddCoinBooster(const KRCoinBoosterData& booster) {
    IsOneBoosterDone = true;
    // Clearing first keeps at most one booster in the list, which lets CoinBoosterData return the
    // front element as the booster held.
    _busters.clear();
    _busters.push_back(booster);
}

void KR_CoinBooster::PauseAutoPopUp(bool pause) {
    if (_boosterPopUp) _boosterPopUp->SetPause(pause);
}

float KR_CoinBooster::CalculateBoostedScore(float amount) const {
    // Starting from 1 leaves the amount as it is when no booster is held: 200 stays 200, and a
    // x1.5 booster makes it 300.
    float multiplier = 1.0f;
    for (const KRCoinBoosterData& booster : _busters) multiplier = std::max(multiplier, booster.Value());
    return amount * multiplier;
}

void KR_CoinBooster::Update() {
    const float now = UnscaledNow();
    // Expired records are copied out first, because erasing from _busters inside the range loop
    // would invalidate its iterators.
    _toDeleteCache.clear();
    for (const KRCoinBoosterData& booster : _busters)
        if (booster.IsExpired(now)) _toDeleteCache.push_back(booster);
    for (const KRCoinBoosterData& expired : _toDeleteCache) std::erase(_busters, expired);
}

void KR_CoinBooster::DeInitSingleton() {
    Utils::KR_Singleton<KR_CoinBooster>::DeInitSingleton();
    // The logo can be destroyed before this object, and then there is nothing left to unsubscribe
    // from.
    if (Logo::IsDestroyed()) return;
    Logo* logo = Logo::Instance();
    logo->UnsubscribeOpenCondition(Logo::Condition::Bind<&KR_CoinBooster::OpenOnlyIfFeatureIsActive>(this));
    logo->UnsubscribeOpenCondition(Logo::Condition::Bind<&KR_CoinBooster::CanOpenLogoForBooster>(this));
    logo->UnsubscribeOnClick(Engine::Action::Bind<&KR_CoinBooster::OpenBooster>(this));
}

}  // namespace Kindral
