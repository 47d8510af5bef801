#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/ChanceTaker.h"
#include "tools/autoplay/FrameTimer.h"
#include "tools/turn_driver/TurnDriver.h"

namespace Engine {
class Runtime;
class ScriptedInput;
}  // namespace Engine

namespace Autoplay {

struct TurnResult {
    int turn = 0;
    int score = 0;
    int balls = 0;
    int frames = 0;
    double milliseconds = 0.0;
    bool gameOver = false;
    // The game over offered one more chance and the bot declined it.
    bool oneMoreChanceDeclined = false;
    // The game over was undone by a rewarded video the bot asked for.
    bool oneMoreChanceUsed = false;
};

// Plays the gameplay scene of a runtime through the turn driver: waits for a playable turn, aims
// greedily (a ball-sized cast along each candidate angle within the aim limit; pickups first, then
// the lowest brick; ties broken by its own generator, so the game's random draws are not
// disturbed), fires and steps frames of exactly 1/60 s until every ball is back. A lost game is
// restarted at the start of the next turn. Every frame goes through a FrameTimer.
class AutoplayRunner {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    AutoplayRunner(Engine::Runtime& runtime, Engine::ScriptedInput& input, const AutoplayOptions& options);

    // Steps until a game runs and the play field is measured; false when it never comes.
    bool WaitUntilPlayable(int maxFrames);
    // Steps frames through the timer, whatever the game does.
    void StepFrames(int frames);
    // One turn; false (with the reason in error) when it could not be played or did not end.
    bool PlayTurn(int turn, TurnResult& result, std::string& error);
    // From now on the bot takes the options' share of the one-more-chance offers, playing the ad
    // network's part on this SDK (which must outlive the runner).
    void TakeChances(Platform::AdMediation::ScriptedMediationSdk& ads, const std::string& rewardedUnitId);
    // Null unless TakeChances was called.
    const ChanceTaker* Chances() const { return chances_.get(); }
    // Every frame the runner stepped, timed.
    const FrameTimer& Frames() const { return timer_; }

private:
    float ChooseAngle(float limit);
    // How much the bot wants the first thing a ball at this angle would meet.
    float ValueOfAngle(float degrees) const;

    Engine::Runtime& runtime_;
    FrameTimer timer_;
    Tools::TurnDriver driver_;
    AutoplayOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<ChanceTaker> chances_;
};

}  // namespace Autoplay
