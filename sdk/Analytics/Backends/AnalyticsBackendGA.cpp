/*
 * Translates tracker operations into GameAnalytics design, progression and resource events. The
 * operations build a name and pass it to LogEvent or LogProgressionEvent, which send it once the
 * back-end is initialised and buffer it before that. Init starts the SDK, applies privacy and
 * dimensions, and then replays the buffers. Level and game progressions stop above fixed limits,
 * and game times are rounded to coarse buckets, so that many plays share one name.
 */
#include "sdk/Analytics/Backends/AnalyticsBackendGA.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "platform/GameAnalytics/GameAnalytics.h"
#include "sdk/Analytics/ConsentBridge.h"

namespace MorvaneSDK::Analytics {

using Platform::GameAnalytics::CustomFields;
using Platform::GameAnalytics::FieldValue;
using Platform::GameAnalytics::GAProgressionStatus;
using Platform::GameAnalytics::GameAnalytics;

namespace {

// Keeps the value's own type, so a number reaches the SDK as a number and not as text.
FieldValue ToField(const EventValue& value) {
    return std::visit([](const auto& v) -> FieldValue { return v; }, value);
}

// The difficulty's name, empty for None.
std::string DifficultyPart(Difficulty difficulty) {
    return difficulty == Difficulty::None ? std::string() : DifficultyName(difficulty);
}

}  // namespace

// self_ holds this object's address for the callbacks that Init registers, so the object has to
// stay where it was built.
AnalyticsBackendGA::AnalyticsBackendGA() : self_(std::make_shared<AnalyticsBackendGA*>(this)) {}

void AnalyticsBackendGA::Init() {
    if (inited) {
        Engine::Log::Error("[AnalyticsBackendGA] Backend has been already initialized");
        return;
    }
    Engine::Log::Info("[AnalyticsBackendGA] Init GameAnalytics");
    // Set before FlushData runs, since the log methods test it and would otherwise put every
    // replayed event back into a buffer.
    inited = true;
    // The build version is given before Initialize, so that it is in place when the SDK starts.
    GameAnalytics::SetBuildAllPlatforms(Engine::Application::Version());
    GameAnalytics::Initialize();
    GameAnalytics::SubscribeMediationImpressions();
    // Applied once directly, so the setting does not wait for a consent change.
    SetGameAnalyticsPrivacy();
    // A dimension is passed on only when it has a value; an empty one is left unset in the SDK.
    if (const std::string d = gameAnalyticsDimension01.Value(); !d.empty()) GameAnalytics::SetCustomDimension01(d);
    if (const std::string d = gameAnalyticsDimension02.Value(); !d.empty()) GameAnalytics::SetCustomDimension02(d);
    if (const std::string d = gameAnalyticsDimension03.Value(); !d.empty()) GameAnalytics::SetCustomDimension03(d);
    // The callbacks may outlive this object. They hold a weak pointer, so after the back-end is
    // destroyed lock() yields null and they do nothing; capturing this would leave them with a
    // dangling pointer.
    const std::weak_ptr<AnalyticsBackendGA*> weak = self_;
    const auto privacy = [weak] {
        if (auto self = weak.lock()) (*self)->SetGameAnalyticsPrivacy();
    };
    // The same callback serves both registrations, and it reads the consent state afresh each time
    // it runs.
    ConsentBridge::AddConsentChangedListener(privacy);
    ConsentBridge::ExecuteOnAdvertisingId(privacy);
    FlushData();
}

void AnalyticsBackendGA::SetGameAnalyticsPrivacy() {
    // Tracking needs both a recorded answer and a positive one; while no consent is set it is off.
    GameAnalytics::SetAdvertisingIdTracking(ConsentBridge::IsConsentSet() && ConsentBridge::IsConsentKindral());
}

void AnalyticsBackendGA::FlushData() {
    // The base buffers go first and the progressions after them, so order is kept within the
    // progressions but not between the two kinds.
    AnalyticsBackendWithBuffer::FlushData();
    // Moved to a local list because LogProgressionEvent appends to the member when not
    // initialised, which would upset a loop over it.
    std::vector<LevelProgressioEventData> progressions = std::move(progressionEventBuffer);
    progressionEventBuffer.clear();
    for (const auto& e : progressions) LogProgressionEvent(e.status, e.progression01, e.progression02, e.progression03);
}

void AnalyticsBackendGA::LogEvent(const std::string& eventStr, const std::optional<EventProperties>& properties) {
    if (!inited) {
        PostponeEvent({eventStr, properties});
        return;
    }
    // Absent properties stay absent, while an empty table becomes an empty field list; the SDK
    // call can tell the two apart.
    std::optional<CustomFields> fields;
    if (properties) {
        fields.emplace();
        fields->reserve(properties->size());
        for (const auto& [name, value] : *properties) fields->emplace_back(name, ToField(value));
    }
    GameAnalytics::NewDesignEvent(eventStr, fields, false);
}

void AnalyticsBackendGA::LogProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                             const std::string& progression02, const std::string& progression03) {
    // Kept as plain arguments in a buffer of its own, because the base buffer takes only a name
    // and properties.
    if (!inited) {
        progressionEventBuffer.push_back({status, progression01, progression02, progression03});
        return;
    }
    GameAnalytics::NewProgressionEvent(status, progression01, progression02, progression03);
}

void AnalyticsBackendGA::LogResourceEvent(Platform::GameAnalytics::GAResourceFlowType flowType,
                                          const std::string& currency, float amount, const std::string& itemType,
                                          const std::string& itemId) {
    // Needs Init to have run: before that the event is neither sent nor kept.
    if (!inited) return;
    GameAnalytics::NewResourceEvent(flowType, currency, amount, itemType, itemId);
}

void AnalyticsBackendGA::GameLoaded() { LogEvent("GameLoaded", std::nullopt); }

void AnalyticsBackendGA::UIClick(const std::string& name) { LogEvent("UIClick", EventProperties{{"ui_name", name}}); }

void AnalyticsBackendGA::CustomEvent(const std::string& eventName) { LogEvent(eventName, std::nullopt); }

void AnalyticsBackendGA::CustomEventInt(const std::string& eventName, std::int32_t value) {
    // The widening to 64 bits loses nothing and states which integer type goes into the property.
    LogEvent(eventName, EventProperties{{"value", std::int64_t{value}}});
}

void AnalyticsBackendGA::CustomEventString(const std::string& eventName, const std::string& value) {
    LogEvent(eventName, EventProperties{{"value", value}});
}

void AnalyticsBackendGA::CustomDesignEvent(const std::string& eventName, const std::string& subDomain01,
                                           const std::string& subDomain02, const std::string& subDomain03) {
    std::string name;
    // Empty parts are skipped with their separator: "shop", "", "gold" and "" give "shop:gold". A
    // part therefore moves up a level when the one before it is empty.
    for (const std::string* part : {&eventName, &subDomain01, &subDomain02, &subDomain03}) {
        if (part->empty()) continue;
        if (!name.empty()) name += ":";
        name += *part;
    }
    LogEvent(name, std::nullopt);
}

void AnalyticsBackendGA::TutorialComplete(Difficulty difficulty) {
    LogEvent("TutorialComplete:" + DifficultyName(difficulty), std::nullopt);
}

void AnalyticsBackendGA::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (!inited) {
        PostponeProperty({propertyName, value});
        return;
    }
    // Sent as a design event, so "plan" with "free" becomes "user:plan:free". Before Init it is
    // kept as a property and not as an event.
    LogEvent("user:" + propertyName + ":" + value, std::nullopt);
}

void AnalyticsBackendGA::SetKRUserId(const std::string& userId) {
    if (inited) GameAnalytics::SetExternalUserId(userId);
}

void AnalyticsBackendGA::CustomProgressionStart(const std::string& progression01, const std::string& progression02,
                                                const std::string& progression03) {
    LogProgressionEvent(GAProgressionStatus::Start, progression01, progression02, progression03);
}

void AnalyticsBackendGA::CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                                   const std::string& progression03) {
    LogProgressionEvent(GAProgressionStatus::Complete, progression01, progression02, progression03);
}

void AnalyticsBackendGA::LevelStart(std::int32_t levelIdx, bool /*isBoss*/) {
    // The limit itself still counts; levels above it send nothing. LevelComplete and LevelFailed
    // use the same test, so a level that is started is also finished in the data.
    if (levelIdx <= MAX_LEVELS_TO_TRACK) LogProgressionEvent(GAProgressionStatus::Start, std::to_string(levelIdx), "", "");
}

void AnalyticsBackendGA::LevelComplete(std::int32_t levelIdx, bool /*isBoss*/, std::int32_t /*score*/,
                                       std::int32_t /*stars*/) {
    if (levelIdx <= MAX_LEVELS_TO_TRACK)
        LogProgressionEvent(GAProgressionStatus::Complete, std::to_string(levelIdx), "", "");
}

void AnalyticsBackendGA::LevelFailed(std::int32_t levelIdx, bool /*isBoss*/, std::int32_t /*score*/,
                                     std::int32_t /*stars*/) {
    if (levelIdx <= MAX_LEVELS_TO_TRACK) LogProgressionEvent(GAProgressionStatus::Fail, std::to_string(levelIdx), "", "");
}

void AnalyticsBackendGA::GameStart(std::int32_t totalGamesPlayed, Difficulty difficulty) {
    // The same test as in GameResult, so a start and its result are either both sent or both left
    // out.
    if (totalGamesPlayed <= MAX_GAMES_TO_TRACK)
        LogProgressionEvent(GAProgressionStatus::Start, FormatGameProgressStep(totalGamesPlayed, difficulty), "", "");
}

void AnalyticsBackendGA::GameFail(std::int32_t /*score*/, bool /*isHighScore*/, std::int32_t totalGamesPlayed,
                                  Difficulty difficulty, std::int32_t timeSpendInSec) {
    // Score and high score are not reported; a failure differs from a completion only by its
    // status.
    GameResult(GAProgressionStatus::Fail, totalGamesPlayed, difficulty, timeSpendInSec);
}

void AnalyticsBackendGA::GameComplete(std::int32_t /*score*/, bool /*isHighScore*/, std::int32_t totalGamesPlayed,
                                      Difficulty difficulty, std::int32_t timeSpendInSec) {
    GameResult(GAProgressionStatus::Complete, totalGamesPlayed, difficulty, timeSpendInSec);
}

void AnalyticsBackendGA::GameResult(GAProgressionStatus status, std::int32_t totalGamesPlayed, Difficulty difficulty,
                                    std::int32_t timeSpendInSec) {
    if (totalGamesPlayed > MAX_GAMES_TO_TRACK) return;
    // A game can give two events: one named by its number and, from 1 second on, one named by its
    // time. Game 3 with no difficulty that took 400 seconds gives "Game_3" and "Game_10min".
    LogProgressionEvent(status, FormatGameProgressStep(totalGamesPlayed, difficulty), "", "");
    if (timeSpendInSec >= 1) LogProgressionEvent(status, FormatGameTimeSpend(timeSpendInSec, difficulty), "", "");
}

void AnalyticsBackendGA::TutorialStepStart(const std::string& stepName, Difficulty difficulty) {
    // The time 0 leaves the time part out of the name, as a step that starts has none yet.
    LogProgressionEvent(GAProgressionStatus::Start, FormatTutorialProgression(stepName, difficulty, 0), "", "");
    // The same step again, now with the difficulty as a second level. The leading underscore keeps
    // this series apart from the flat names above.
    LogProgressionEvent(GAProgressionStatus::Start, "_Tutorial_" + stepName, DifficultyPart(difficulty), "");
}

void AnalyticsBackendGA::TutorialStepComplete(const std::string& stepName, Difficulty difficulty,
                                              std::int32_t timeSpendInSec) {
    TutorialResult(GAProgressionStatus::Complete, stepName, difficulty, timeSpendInSec);
}

void AnalyticsBackendGA::TutorialSkipped(const std::string& stepName, Difficulty difficulty,
                                         std::int32_t timeSpendInSec) {
    TutorialResult(GAProgressionStatus::Fail, stepName, difficulty, timeSpendInSec);
}

void AnalyticsBackendGA::TutorialResult(GAProgressionStatus status, const std::string& stepName, Difficulty difficulty,
                                        std::int32_t timeSpendInSec) {
    LogProgressionEvent(status, FormatTutorialProgression(stepName, difficulty, timeSpendInSec), "", "");
    // Here the third level carries the exact seconds: 45 gives "45", and anything below 1 gives an
    // empty text.
    LogProgressionEvent(status, "_Tutorial_" + stepName, DifficultyPart(difficulty),
                        timeSpendInSec >= 1 ? std::to_string(timeSpendInSec) : std::string());
}

std::string AnalyticsBackendGA::FormatTutorialProgression(const std::string& stepName, Difficulty difficulty,
                                                          std::int32_t timeSpendInSec) {
    // The builder is a member shared between calls, so it is emptied before use.
    _stringBuilder.clear();
    _stringBuilder += "Tutorial_";
    _stringBuilder += stepName;
    if (difficulty != Difficulty::None) {
        _stringBuilder += '_';
        _stringBuilder += DifficultyName(difficulty);
    }
    if (timeSpendInSec > 0) _stringBuilder += fmt::format("_{}sec", ClampTimeInSeconds(timeSpendInSec));
    std::string name = std::move(_stringBuilder);
    // A moved-from string has an unspecified value, so it is cleared again.
    _stringBuilder.clear();
    return name;
}

std::string AnalyticsBackendGA::FormatGameProgressStep(std::int32_t totalGamesPlayed, Difficulty difficulty) {
    // The difficulty comes before the number, and with None the name closes up to "Game_3".
    if (difficulty != Difficulty::None) return fmt::format("Game_{0}_{1}", DifficultyName(difficulty), totalGamesPlayed);
    return fmt::format("Game_{0}", totalGamesPlayed);
}

std::string AnalyticsBackendGA::FormatGameTimeSpend(std::int32_t timeSpendInSec, Difficulty difficulty) {
    const std::int32_t bucket = ClampTimeInSeconds(timeSpendInSec);
    if (difficulty != Difficulty::None) return fmt::format("Game_{0}_{1}min", DifficultyName(difficulty), bucket);
    // The "min" ending keeps a time name from matching a game number: "Game_5min" against
    // "Game_5".
    return fmt::format("Game_{0}min", bucket);
}

std::int32_t AnalyticsBackendGA::ClampTimeInSeconds(std::int32_t timeSpendInSec) {
    // The result is in minutes. Below 2 minutes it is 1, and this also covers 0 and negative
    // input.
    if (timeSpendInSec < 120) return 1;
    // Whole minutes are rounded up to a multiple of 5, all in integer division: 120 s is 2, then 6
    // / 5 * 5 = 5; 359 s is still 5; 360 s is 6, then 10 / 5 * 5 = 10.
    return (timeSpendInSec / 60 + 4) / 5 * 5;
}

}  // namespace MorvaneSDK::Analytics
