#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/time/DateTime.h"

namespace Platform::AdMediation {
class ScriptedMediationSdk;
}  // namespace Platform::AdMediation

namespace Autoplay {

// What became of the one-more-chance offers the bot met.
struct ChanceTally {
    int offered = 0;
    // Offers taken: a press of the rewarded button, so a rewarded request.
    int requested = 0;
    // The ad network was asked to show the rewarded video.
    int shown = 0;
    int answeredRewarded = 0;
    int answeredNotRewarded = 0;
    // A request that no answer reached (the countdown stayed paused and the screen stayed up),
    // other than the drops below: a fault.
    int unanswered = 0;
    // Requests without an answer that came, on the UTC clock, within the ads facade's guard time
    // after a request that had no answer yet: the facade leaves those to the pending answer.
    int droppedWhilePending = 0;
    // A second answer to one request: the screen changed again after the first answer.
    int answeredTwice = 0;

    int Answered() const { return answeredRewarded + answeredNotRewarded; }
    int AnsweredOnce() const { return Answered() - answeredTwice; }
};

// Takes a seeded share of the one-more-chance offers and plays the ad network's part: it answers
// the rewarded unit's loads and shows through the scripted mediation SDK, now and then failing
// the display or closing the video before its reward, and tells from the screen what answer the
// request got.
class ChanceTaker {
public:
    ChanceTaker(Platform::AdMediation::ScriptedMediationSdk& ads, std::string rewardedUnitId, int sharePercent,
                std::uint64_t seed, std::function<void()> step);

    // Waits (a few frames) for the offer after a lost game; true when the bot took it and the
    // answer let play go on. Otherwise the offer is still up (or none came) for the restart.
    bool TryTakeOffer();
    // Answers the rewarded unit's pending loads.
    void AnswerLoads();
    const ChanceTally& Tally() const { return tally_; }

private:
    enum class ShowEnd { Rewarded, DisplayFailed, ClosedEarly };
    void AnswerShow();

    Platform::AdMediation::ScriptedMediationSdk& ads_;
    std::string unitId_;
    int sharePercent_;
    std::mt19937_64 random_;
    std::function<void()> step_;
    int loadsAnswered_ = 0;
    int showsAnswered_ = 0;
    Engine::DateTime lastRequest_ = Engine::DateTime::MinValue();
    // The request the facade last took had its answer.
    bool lastRequestAnswered_ = true;
    ChanceTally tally_;
};

}  // namespace Autoplay
