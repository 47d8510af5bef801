#include "tools/autoplay/ChanceTaker.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/OneMoreChance/OneMoreChanceCounter.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "tools/turn_driver/TurnDriver.h"

namespace Autoplay {

namespace {

using Format = Platform::AdMediation::ScriptedMediationSdk::Format;

// Frames the bot waits for the offer to show and take presses (its panel fades in first, with
// its buttons off), and for an answer after its press (the ads loading screen may come first).
constexpr int kOfferFrames = 120;
constexpr int kAnswerFrames = 60 * 6;
// Frames it keeps watching after the first answer for a second one.
constexpr int kSecondAnswerFrames = 30;

Ricolith::OneMoreChanceGUI* OfferOnScreen() {
    auto* ui = Engine::FindObjectOfType<Ricolith::UIManager>();
    auto* chance = Engine::FindObjectOfType<Ricolith::OneMoreChanceGUI>();
    if (!ui || !chance || !ui->IsEntityActive<Ricolith::OneMoreChanceGUI>()) return nullptr;
    return chance;
}

bool Pressable(const Ricolith::OneMoreChanceGUI* chance) {
    return chance && chance->_useChanceButton && chance->_useChanceButton->IsInteractable() && chance->_counter;
}

}  // namespace

ChanceTaker::ChanceTaker(Platform::AdMediation::ScriptedMediationSdk& ads, std::string rewardedUnitId, int sharePercent,
                         std::uint64_t seed, std::function<void()> step)
    : ads_(ads),
      unitId_(std::move(rewardedUnitId)),
      sharePercent_(sharePercent),
      random_(seed ^ 0xC2B2AE3D27D4EB4Full),
      step_(std::move(step)) {}

void ChanceTaker::AnswerLoads() {
    const int loads = ads_.LoadCount(Format::Rewarded, unitId_);
    for (; loadsAnswered_ < loads; ++loadsAnswered_) {
        // One load in ten finds no fill; the unit tries again on its own.
        if (std::uniform_int_distribution<int>(0, 9)(random_) == 0) ads_.FireLoadFailed(Format::Rewarded, unitId_);
        else ads_.FireLoaded(Format::Rewarded, unitId_);
    }
}

void ChanceTaker::AnswerShow() {
    const int shows = ads_.CountOf("ShowRewardedAd");
    for (; showsAnswered_ < shows; ++showsAnswered_) {
        ++tally_.shown;
        const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
        const ShowEnd end = roll < 70 ? ShowEnd::Rewarded : roll < 85 ? ShowEnd::DisplayFailed : ShowEnd::ClosedEarly;
        if (end == ShowEnd::DisplayFailed) {
            ads_.FireDisplayFailed(Format::Rewarded, unitId_);
            continue;
        }
        ads_.FireDisplayed(Format::Rewarded, unitId_);
        if (end == ShowEnd::Rewarded) ads_.FireReward(unitId_);
        ads_.FireHidden(Format::Rewarded, unitId_);
    }
}

bool ChanceTaker::TryTakeOffer() {
    AnswerLoads();
    Ricolith::OneMoreChanceGUI* chance = nullptr;
    for (int i = 0; i < kOfferFrames && !Pressable(chance = OfferOnScreen()); ++i) {
        if (!Tools::TurnDriver::IsGameOver()) return false;
        step_();
        AnswerLoads();
    }
    if (!Pressable(chance)) return false;
    ++tally_.offered;
    if (std::uniform_int_distribution<int>(0, 99)(random_) >= sharePercent_) return false;

    ++tally_.requested;
    const Engine::DateTime now = Engine::Time::UtcNow();
    const bool withinGuard = now.SecondsSince(lastRequest_) < AdNetworksManager::REWARDED_CALL_GAP;
    const bool previousPending = !lastRequestAnswered_;
    // The facade times its guard from the last request it took.
    if (!withinGuard) lastRequest_ = now;
    chance->_useChanceButton->Press();
    // An answer either lets play go on (the screen goes away) or restarts the countdown.
    auto answered = [&] { return !OfferOnScreen() || !chance->_counter->IsPaused(); };
    bool gotAnswer = answered();
    for (int i = 0; i < kAnswerFrames && !gotAnswer; ++i) {
        AnswerShow();
        step_();
        AnswerLoads();
        gotAnswer = answered();
    }
    if (!withinGuard) lastRequestAnswered_ = gotAnswer;
    if (!gotAnswer) {
        ++(withinGuard && previousPending ? tally_.droppedWhilePending : tally_.unanswered);
        return false;
    }
    const bool rewarded = !OfferOnScreen();
    if (rewarded) ++tally_.answeredRewarded;
    else ++tally_.answeredNotRewarded;
    // A second answer would hide the screen after a refusal, or bring it back or pause its
    // countdown after the reward.
    for (int i = 0; i < kSecondAnswerFrames; ++i) {
        step_();
        AnswerLoads();
        const bool onScreen = OfferOnScreen() != nullptr;
        if (rewarded ? onScreen : !onScreen) {
            ++tally_.answeredTwice;
            break;
        }
    }
    return rewarded && !Tools::TurnDriver::IsGameOver();
}

}  // namespace Autoplay
