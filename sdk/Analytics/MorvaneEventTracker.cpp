/*
 * Fans each analytics call out to the back-ends chosen in _Init. A public static method fetches
 * the single tracker through Instance and calls its underscore twin, which hands ForEachBackend a
 * lambda to run on every back-end in the list. _Init fills that list, so an event sent earlier has
 * no receiver and is lost. Game starts, fails and completions go through stats first, which
 * supplies the game count sent with the event. Nothing here locks, so all calls belong on one
 * thread.
 */
#include "sdk/Analytics/MorvaneEventTracker.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "sdk/Analytics/Backends/AnalyticsBackendFirebase.h"
#include "sdk/Analytics/Backends/AnalyticsBackendGA.h"

namespace MorvaneSDK::Analytics {

// A function-local static is built on the first call, so the tracker can be reached even while
// other globals are being constructed. Returning a reference lets Instance fill the pointer and
// ResetInstance empty it.
std::unique_ptr<MorvaneEventTracker>& MorvaneEventTracker::_instance() {
    static std::unique_ptr<MorvaneEventTracker> instance;
    return instance;
}

// Creates the tracker on demand, so even a static call made before Init brings one into being. The
// reference dies with ResetInstance; fetch it again rather than keeping it.
MorvaneEventTracker& MorvaneEventTracker::Instance() {
    auto& instance = _instance();
    if (!instance) instance.reset(new MorvaneEventTracker());
    return *instance;
}

// Destroys the current tracker, if there is one. The next static call builds a fresh one, which
// needs its own Init before events go anywhere.
void MorvaneEventTracker::ResetInstance() { _instance().reset(); }

// Runs call on each back-end in list order before returning, which is why the callers' lambdas may
// capture their arguments by reference. The loop walks the list itself, so call must not add or
// remove back-ends.
template <class Call>
void MorvaneEventTracker::ForEachBackend(const char* what, Call call) {
    // Only the first early event is logged: UIClick and then GameLoaded before Init give one line,
    // naming UIClick. The test is on initCalled_, not initialized, so an event raised while the
    // back-ends are still in their Init goes out without this message.
    if (!initCalled_ && !droppedReported_) {
        droppedReported_ = true;
        Engine::Log::Info("[MorvaneEventTracker] '{}' sent before Init reaches no back-end and is not kept (nor is any "
                          "event until Init)",
                          what);
    }
    for (auto& backend : backends) call(*backend);
}

// The static and member versions need different names because C++ does not allow both in one class
// with the same name and parameter list.
void MorvaneEventTracker::Init() { Instance()._Init(); }
void MorvaneEventTracker::GameLoaded() { Instance()._GameLoaded(); }
void MorvaneEventTracker::UIClick(const std::string& name) { Instance()._UIClick(name); }
void MorvaneEventTracker::CustomEvent(const std::string& eventName) { Instance()._CustomEvent(eventName); }
void MorvaneEventTracker::CustomEventInt(const std::string& eventName, std::int32_t value) {
    Instance()._CustomEventInt(eventName, value);
}
void MorvaneEventTracker::CustomEventString(const std::string& eventName, const std::string& value) {
    Instance()._CustomEventString(eventName, value);
}
void MorvaneEventTracker::CustomDesignEvent(const std::string& eventName, const std::string& subDomain01,
                                            const std::string& subDomain02, const std::string& subDomain03) {
    Instance()._CustomDesignEvent(eventName, subDomain01, subDomain02, subDomain03);
}
void MorvaneEventTracker::CustomProgressionStart(const std::string& stepName) {
    Instance()._CustomProgressionStart(stepName);
}
void MorvaneEventTracker::CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                                    const std::string& progression03) {
    Instance()._CustomProgressionComplete(progression01, progression02, progression03);
}
void MorvaneEventTracker::CustomProgressionFail(const std::string& progression01, const std::string& progression02,
                                                const std::string& progression03) {
    Instance()._CustomProgressionFail(progression01, progression02, progression03);
}
void MorvaneEventTracker::TutorialStepStart(const std::string& stepName, Difficulty difficulty) {
    Instance()._TutorialStepStart(stepName, difficulty);
}
void MorvaneEventTracker::TutorialStepComplete(const std::string& stepName, Difficulty difficulty,
                                               std::int32_t timeSpendInSec) {
    Instance()._TutorialStepComplete(stepName, difficulty, timeSpendInSec);
}
void MorvaneEventTracker::TutorialSkipped(const std::string& stepName, Difficulty difficulty,
                                          std::int32_t timeSpendInSec) {
    Instance()._TutorialStepSkipped(stepName, difficulty, timeSpendInSec);
}
void MorvaneEventTracker::TutorialComplete(Difficulty difficulty) { Instance()._TutorialComplete(difficulty); }
void MorvaneEventTracker::LevelStart(std::int32_t levelIdx, bool isBoss) { Instance()._LevelStart(levelIdx, isBoss); }
void MorvaneEventTracker::LevelComplete(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) {
    Instance()._LevelComplete(levelIdx, isBoss, score, stars);
}
void MorvaneEventTracker::LevelFailed(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) {
    Instance()._LevelFailed(levelIdx, isBoss, score, stars);
}
void MorvaneEventTracker::GameStart(Difficulty difficulty) { Instance()._GameStart(difficulty); }
void MorvaneEventTracker::GameFail(std::int32_t score, bool isHighScore, Difficulty difficulty,
                                   std::int32_t timeSpendInSec) {
    Instance()._GameFail(score, isHighScore, difficulty, timeSpendInSec);
}
void MorvaneEventTracker::GameComplete(std::int32_t score, bool isHighScore, Difficulty difficulty,
                                       std::int32_t timeSpendInSec) {
    Instance()._GameComplete(score, isHighScore, difficulty, timeSpendInSec);
}
void MorvaneEventTracker::CurrencyAdd(const std::string& typeId, std::int32_t num, const std::string& reason) {
    Instance()._CurrencyAdd(typeId, num, reason);
}
void MorvaneEventTracker::CurrencySpent(const std::string& typeId, std::int32_t num, const std::string& reason) {
    Instance()._CurrencySpent(typeId, num, reason);
}
void MorvaneEventTracker::ScreenOpened(const std::string& screenName) { Instance()._ScreenOpened(screenName); }
void MorvaneEventTracker::SetUserProperty(const std::string& propertyName, const std::string& value) {
    Instance()._SetUserProperty(propertyName, value);
}
void MorvaneEventTracker::SetKRUserId(const std::string& value) { Instance()._SetKRUserId(value); }
void MorvaneEventTracker::SetChallengeScoreLimit(std::int32_t value) { Instance()._SetChallengeScoreLimit(value); }
void MorvaneEventTracker::ReportScore(std::int32_t score, bool sendImmediately) {
    Instance()._ReportScore(score, sendImmediately);
}

void MorvaneEventTracker::_Init() {
    if (initCalled_) {
        Engine::Log::Warning("[MorvaneEventTracker] Init called again; the back-ends of the first call stay as they are");
        return;
    }
    // Set before the back-ends are built, so that an Init call made from within a back-end's Init
    // ends in the warning above instead of adding them twice.
    initCalled_ = true;
    stats.OnSessionStart();
    // The order of insertion is the order in which every event is delivered: Firebase, then game
    // analytics if enabled.
    backends.push_back(std::make_unique<AnalyticsBackendFirebase>());
    // Read once here: a later change of this setting neither adds nor removes the back-end for
    // this tracker.
    if (isGameAnalyticsEnabled.Value()) backends.push_back(std::make_unique<AnalyticsBackendGA>());
    // A separate loop, so that the list is complete before the first Init runs and no push_back
    // can disturb the walk.
    for (auto& backend : backends) backend->Init();
    // Set last, so that OnUpdate never updates a back-end whose Init has not returned.
    initialized = true;
}

// Does nothing until _Init has finished, so neither the session length nor the back-ends advance
// before then.
void MorvaneEventTracker::OnUpdate() {
    if (!initialized) return;
    stats.UpdateSessionLength();
    const float timeDelta = Engine::Time::DeltaTime();
    for (auto& backend : backends) backend->Update(timeDelta);
}

void MorvaneEventTracker::_GameLoaded() {
    ForEachBackend("GameLoaded", [&](AnalyticsBackendBase& b) { b.GameLoaded(); });
}

void MorvaneEventTracker::_UIClick(const std::string& name) {
    ForEachBackend("UIClick", [&](AnalyticsBackendBase& b) { b.UIClick(name); });
}

// The event's own name is the label, so the log line for a dropped event tells which one it was.
// The pointer from c_str stays valid because ForEachBackend finishes before this returns.
void MorvaneEventTracker::_CustomEvent(const std::string& eventName) {
    ForEachBackend(eventName.c_str(), [&](AnalyticsBackendBase& b) { b.CustomEvent(eventName); });
}

void MorvaneEventTracker::_CustomEventInt(const std::string& eventName, std::int32_t value) {
    ForEachBackend(eventName.c_str(), [&](AnalyticsBackendBase& b) { b.CustomEventInt(eventName, value); });
}

void MorvaneEventTracker::_CustomEventString(const std::string& eventName, const std::string& value) {
    ForEachBackend(eventName.c_str(), [&](AnalyticsBackendBase& b) { b.CustomEventString(eventName, value); });
}

void MorvaneEventTracker::_CustomDesignEvent(const std::string& eventName, const std::string& subDomain01,
                                             const std::string& subDomain02, const std::string& subDomain03) {
    ForEachBackend(eventName.c_str(), [&](AnalyticsBackendBase& b) {
        b.CustomDesignEvent(eventName, subDomain01, subDomain02, subDomain03);
    });
}

// A start carries a single part while the back-ends take three, so the second and third go out as
// empty strings; complete and fail pass on all three.
void MorvaneEventTracker::_CustomProgressionStart(const std::string& stepName) {
    ForEachBackend(stepName.c_str(), [&](AnalyticsBackendBase& b) { b.CustomProgressionStart(stepName, "", ""); });
}

void MorvaneEventTracker::_CustomProgressionComplete(const std::string& progression01,
                                                     const std::string& progression02,
                                                     const std::string& progression03) {
    ForEachBackend(progression01.c_str(), [&](AnalyticsBackendBase& b) {
        b.CustomProgressionComplete(progression01, progression02, progression03);
    });
}

void MorvaneEventTracker::_CustomProgressionFail(const std::string& progression01, const std::string& progression02,
                                                 const std::string& progression03) {
    ForEachBackend(progression01.c_str(), [&](AnalyticsBackendBase& b) {
        b.CustomProgressionFail(progression01, progression02, progression03);
    });
}

void MorvaneEventTracker::_TutorialStepStart(const std::string& stepName, Difficulty difficulty) {
    ForEachBackend("TutorialStepStart", [&](AnalyticsBackendBase& b) { b.TutorialStepStart(stepName, difficulty); });
}

void MorvaneEventTracker::_TutorialStepComplete(const std::string& stepName, Difficulty difficulty,
                                                std::int32_t timeSpendInSec) {
    ForEachBackend("TutorialStepComplete",
                   [&](AnalyticsBackendBase& b) { b.TutorialStepComplete(stepName, difficulty, timeSpendInSec); });
}

void MorvaneEventTracker::_TutorialStepSkipped(const std::string& stepName, Difficulty difficulty,
                                               std::int32_t timeSpendInSec) {
    ForEachBackend("TutorialSkipped",
                   [&](AnalyticsBackendBase& b) { b.TutorialSkipped(stepName, difficulty, timeSpendInSec); });
}

void MorvaneEventTracker::_TutorialComplete(Difficulty difficulty) {
    ForEachBackend("TutorialComplete", [&](AnalyticsBackendBase& b) { b.TutorialComplete(difficulty); });
}

// No range check here: a back-end applies its own limits, such as the game-analytics cap of 1000
// on level indexes.
void MorvaneEventTracker::_LevelStart(std::int32_t levelIdx, bool isBoss) {
    ForEachBackend("LevelStart", [&](AnalyticsBackendBase& b) { b.LevelStart(levelIdx, isBoss); });
}

void MorvaneEventTracker::_LevelComplete(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) {
    ForEachBackend("LevelComplete", [&](AnalyticsBackendBase& b) { b.LevelComplete(levelIdx, isBoss, score, stars); });
}

void MorvaneEventTracker::_LevelFailed(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) {
    ForEachBackend("LevelFailed", [&](AnalyticsBackendBase& b) { b.LevelFailed(levelIdx, isBoss, score, stars); });
}

// stats is called once, outside the lambda, so every back-end receives the same count and a second
// back-end does not record the game again. The call also runs before Init: such a game reaches
// stats even though its event is dropped.
void MorvaneEventTracker::_GameStart(Difficulty difficulty) {
    const std::int32_t totalGamesPlayed = stats.OnGameStart(difficulty);
    ForEachBackend("GameStart", [&](AnalyticsBackendBase& b) { b.GameStart(totalGamesPlayed, difficulty); });
}

// The count comes from stats, not from the caller. Score, count and time are all 32-bit integers,
// so passing them on in the wrong order would still compile.
void MorvaneEventTracker::_GameFail(std::int32_t score, bool isHighScore, Difficulty difficulty,
                                    std::int32_t timeSpendInSec) {
    const std::int32_t totalGamesPlayed = stats.OnGameFail(difficulty);
    ForEachBackend("GameFail", [&](AnalyticsBackendBase& b) {
        b.GameFail(score, isHighScore, totalGamesPlayed, difficulty, timeSpendInSec);
    });
}

// Makes its own stats call, so reporting both a fail and a completion for one game records two
// results.
void MorvaneEventTracker::_GameComplete(std::int32_t score, bool isHighScore, Difficulty difficulty,
                                        std::int32_t timeSpendInSec) {
    const std::int32_t totalGamesPlayed = stats.OnGameComplete(difficulty);
    ForEachBackend("GameComplete", [&](AnalyticsBackendBase& b) {
        b.GameComplete(score, isHighScore, totalGamesPlayed, difficulty, timeSpendInSec);
    });
}

void MorvaneEventTracker::_CurrencyAdd(const std::string& typeId, std::int32_t num, const std::string& reason) {
    ForEachBackend("CurrencyAdd", [&](AnalyticsBackendBase& b) { b.CurrencyAdd(typeId, num, reason); });
}

void MorvaneEventTracker::_CurrencySpent(const std::string& typeId, std::int32_t num, const std::string& reason) {
    ForEachBackend("CurrencySpent", [&](AnalyticsBackendBase& b) { b.CurrencySpent(typeId, num, reason); });
}

void MorvaneEventTracker::_ScreenOpened(const std::string& screenName) {
    ForEachBackend("ScreenOpened", [&](AnalyticsBackendBase& b) { b.ScreenOpened(screenName); });
}

// A property set before Init is lost, even though the game-analytics back-end keeps properties
// until it is ready: that buffer exists only once _Init has created the back-end.
void MorvaneEventTracker::_SetUserProperty(const std::string& propertyName, const std::string& value) {
    ForEachBackend("SetUserProperty", [&](AnalyticsBackendBase& b) { b.SetUserProperty(propertyName, value); });
}

// Nothing here remembers the id, so one sent before Init has to be sent again afterwards.
void MorvaneEventTracker::_SetKRUserId(const std::string& value) {
    ForEachBackend("SetKRUserId", [&](AnalyticsBackendBase& b) { b.SetKRUserId(value); });
}

void MorvaneEventTracker::_SetChallengeScoreLimit(std::int32_t value) {
    ForEachBackend("SetChallengeScoreLimit", [&](AnalyticsBackendBase& b) { b.SetChallengeScoreLimit(value); });
}

// The score is not recorded in stats, and sendImmediately is not acted on here; both only travel
// on to the back-ends.
void MorvaneEventTracker::_ReportScore(std::int32_t score, bool sendImmediately) {
    ForEachBackend("ReportScore", [&](AnalyticsBackendBase& b) { b.ReportScore(score, sendImmediately); });
}

}  // namespace MorvaneSDK::Analytics
