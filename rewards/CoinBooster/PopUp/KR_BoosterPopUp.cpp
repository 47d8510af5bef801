/*
 * Runs the booster offer from its opening, by timer or by tap, through the rewarded video to the
 * grant. The frame update adds up eligible time and opens the panel; confirm requests the video
 * and closes the panel at once, so the answer arrives later, by callback, and gives the booster to
 * KR_CoinBooster. IsShowingAds covers the span between request and answer and blocks both the
 * timer and the logo. Two routines, one for the deny button and one for the interstitial hold, are
 * stopped and restarted around openings and closes so that an old one cannot act on a newer
 * opening.
 */
#include "rewards/CoinBooster/PopUp/KR_BoosterPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "platform/AppServices/Analytics.h"
#include "rewards/Base/Animations/KR_UiAnim_PopUp.h"
#include "rewards/Base/Animations/KR_Ui_BlockAnimation.h"
#include "rewards/CoinBooster/KR_CoinBooster.h"

namespace Kindral {

namespace {

using OvKit::AdNetworks::EarlyInters;

void HoldEarlyInterstitial(bool hold) {
    if (EarlyInters* early = EarlyInters::instance()) early->TimerPaused = hold;
}

const Experimentes::Implementations::KRExp_CoinBooster* Experiment(const KR_CoinBooster* coins) {
    return coins ? coins->CoinBoosterFeatureFlag().get() : nullptr;
}

}  // namespace

bool KR_BoosterPopUp::IsPopUpActive() const { return _popupRoot && _popupRoot->ActiveSelf(); }

void KR_BoosterPopUp::SetPopUpActive(bool active) {
    if (_popupRoot) _popupRoot->SetActive(active);
}

bool KR_BoosterPopUp::IsDenyButtonActive() const { return _popupDeny && _popupDeny->gameObject().ActiveSelf(); }

void KR_BoosterPopUp::SetDenyButtonActive(bool active) {
    if (_popupDeny) _popupDeny->gameObject().SetActive(active);
}

float KR_BoosterPopUp::FirstTimeInterval() const {
    const auto* experiment = Experiment(_coins);
    return experiment ? static_cast<float>(experiment->BoosterPopUpTime()) : 0.0f;
}

float KR_BoosterPopUp::BoosterDuration() const {
    const auto* experiment = Experiment(_coins);
    return experiment ? static_cast<float>(experiment->BoosterDuration()) : 0.0f;
}

// An active panel would make IsPopUpActive true and stop the count in Update, so the panel starts
// hidden whatever the scene holds.
void KR_BoosterPopUp::Awake() { SetPopUpActive(false); }

void KR_BoosterPopUp::OnEnable() {
    const Engine::Action confirm = Engine::Action::Bind<&KR_BoosterPopUp::OnConfirmClicked>(this);
    const Engine::Action deny = Engine::Action::Bind<&KR_BoosterPopUp::OnDenyClicked>(this);
    if (_popupConfirm) {
        // Removing before adding keeps a single listener on the button; a second one would turn
        // one click into two video requests.
        _popupConfirm->onClick.RemoveListener(confirm);
        _popupConfirm->onClick.AddListener(confirm);
    }
    if (_popupDeny) {
        _popupDeny->onClick.RemoveListener(deny);
        _popupDeny->onClick.AddListener(deny);
    }
}

void KR_BoosterPopUp::OnDisable() {
    if (_popupConfirm) _popupConfirm->onClick.RemoveListener(Engine::Action::Bind<&KR_BoosterPopUp::OnConfirmClicked>(this));
    if (_popupDeny) _popupDeny->onClick.RemoveListener(Engine::Action::Bind<&KR_BoosterPopUp::OnDenyClicked>(this));
}

void KR_BoosterPopUp::Update() {
    // This check stands before the IsPopUpShwon return because confirm follows an opening: with
    // that flag already set, the limit would never be looked at further down.
    if (IsShowingAds && Engine::Time::UnscaledTime() - showingAdsSince_ > ShowingAdsAnswerLimit) {
        Engine::Log::Warning("Booster offer: the rewarded video got no answer in {} s; the offer no longer waits for it",
                             ShowingAdsAnswerLimit);
        IsShowingAds = false;
    }
    // Any opening, a logo tap included, uses up the automatic one; from then on only the check
    // above still runs.
    if (IsPopUpShwon) return;
    KR_CoinBooster* booster = KR_CoinBooster::InstanceSafe();
    const auto* experiment = Experiment(booster);
    // Waiting for IsReady keeps the switch-off below from acting on an experiment that has not
    // answered yet, since an inactive object would stop polling for the answer.
    if (!experiment || !experiment->IsReady()) return;
    if (!experiment->IsOn()) {
        gameObject().SetActive(false);
        return;
    }
    const AdNetworksManager* ads = AdNetworksManager::instance();
    if (IsPopUpActive() || !ads || !ads->RewardedVideoLoaded() || ads->IsShowingInterstitial() || IsShowingAds) return;
    // The sum is tested before this frame's time is added and must exceed the interval: with 60 s
    // configured, a sum of exactly 60 does not open the offer yet.
    if (_timeUnpausedSinceActivation > FirstTimeInterval()) {
        ShowPopUp();
        return;
    }
    if (!IsPaused) _timeUnpausedSinceActivation += Engine::Time::UnscaledDeltaTime();
}

void KR_BoosterPopUp::ShowPopUp() {
    HoldEarlyInterstitial(true);
    // A close of an earlier opening must not let the timer go while this one is open.
    StopRoutine(releaseRoutine_);
    // A deny routine left from an earlier opening would show the button too soon: opened at 0 s,
    // closed and reopened at 1.5 s, the old one would fire at 2 s, only 0.5 s into the new
    // opening.
    StopRoutine(denyRoutine_);
    IsPopUpShwon = true;
    SetDenyButtonActive(false);
    SetPopUpActive(true);
    if (_anim) _anim->PlayOpen();
    denyRoutine_ = StartRoutine(ShowDenyLater());
}

Engine::Routine KR_BoosterPopUp::ShowDenyLater() {
    co_await Engine::WaitForSeconds{DenyDelaySeconds, Engine::Clock::Game};
    SetDenyButtonActive(true);
}

void KR_BoosterPopUp::OnConfirmClicked() {
    const auto* experiment = Experiment(_coins);
    Platform::AppServices::Analytics::LogEvent(
        "Booster_Clicked", {{"parameters", experiment ? experiment->Parameters().value_or("") : std::string()}});
    ShowRewardedAds();
    // The panel closes whatever became of the request, so it does not stay open when there is no
    // ads facade.
    ClosePopUp();
}

void KR_BoosterPopUp::ShowRewardedAds() {
    AdNetworksManager* ads = AdNetworksManager::instance();
    if (!ads) {
        Engine::Log::Warning("Booster offer: no ads facade; no rewarded video");
        return;
    }
    // Set before the request goes out, so that an answer given during the call itself clears the
    // flag instead of being overwritten by it.
    IsShowingAds = true;
    showingAdsSince_ = Engine::Time::UnscaledTime();
    const int request = ++rewardedRequest_;
    // The video can outlast this component, so the callback holds a handle and drops the answer
    // when the component is gone.
    const Engine::Handle<KR_BoosterPopUp> self(this);
    ads->ShowRewardedVideo(
        [self, request](bool rewarded) {
            if (KR_BoosterPopUp* popUp = self.Get()) popUp->OnRewardVideoWatched(rewarded, request);
        },
        "", false, Placement, nullptr);
}

// The booster's time starts at the answer, so watching the video costs none of it. A rewarded
// answer grants a booster even when it is late: if request 1 ran past the limit and request 2 is
// pending, the answer to 1 still grants, but 1 does not match 2 and IsShowingAds stays set.
void KR_BoosterPopUp::OnRewardVideoWatched(bool rewarded, int request) {
    if (rewarded && _coins) {
        _coins->AddCoinBooster(KRCoinBoosterData(static_cast<float>(Engine::Time::UnscaledTime()), BoosterDuration(),
                                                 KR_CoinBooster::BoosterMultiplier));
        if (_confirmAnimation) _confirmAnimation->ShowFor(ConfirmationSeconds);
    }
    // A late answer to an earlier request leaves a newer one pending.
    if (request == rewardedRequest_) IsShowingAds = false;
}

void KR_BoosterPopUp::ClosePopUp() {
    // Only one release may be pending; a further close starts the hold again from its full length.
    StopRoutine(releaseRoutine_);
    releaseRoutine_ = StartRoutine(ReleaseEarlyInterstitialTimer());
    SetPopUpActive(false);
}

Engine::Routine KR_BoosterPopUp::ReleaseEarlyInterstitialTimer() {
    co_await Engine::WaitForSeconds{EarlyIntersHoldSeconds, Engine::Clock::Game};
    HoldEarlyInterstitial(false);
}

}  // namespace Kindral
