/*
 * Writes tracker operations to the engine log as readable lines, so that the event flow can be
 * followed in a console. Each printing override builds one message, by fmt::format or by joining
 * strings, and hands it to Print, which adds the common prefix and colour. There is no buffer and
 * no check for Init, so a call made before Init prints at once. The session values from the
 * constructor are read only by Init.
 */
#include "sdk/Analytics/Backends/AnalyticsBackendEditor.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace MorvaneSDK::Analytics {
namespace {

// fmt would write a bool as "true" or "false"; this gives the capitalised words used in these
// lines.
const char* BoolText(bool value) { return value ? "True" : "False"; }

// The parts that are not empty, joined by ",".
std::string NonEmptyParts(const std::string& a, const std::string& b, const std::string& c) {
    std::string joined;
    // Goes through pointers, so the three strings are not copied.
    for (const std::string* part : {&a, &b, &c}) {
        if (part->empty()) continue;
        // The comma goes in only once something has been written, so "a", "" and "c" give "a,c"
        // with no doubled or leading comma.
        if (!joined.empty()) joined += ",";
        joined += *part;
    }
    return joined;
}

}  // namespace

// The strings are taken by value and moved into the fields, so a caller that passes temporaries
// pays for no copy.
AnalyticsBackendEditor::AnalyticsBackendEditor(std::string sessionId_, std::string prevSessionId_,
                                               int prevSessionLength_, int totalSessionsCount_)
    : sessionId(std::move(sessionId_)),
      prevSessionId(std::move(prevSessionId_)),
      prevSessionLength(prevSessionLength_),
      totalSessionsCount(totalSessionsCount_) {}

// The one place that touches the log; a change to the prefix or the colour tag here changes every
// line of this back-end.
void AnalyticsBackendEditor::Print(const std::string& message) {
    Engine::Log::Info("<color=green>[AnalyticsBackendEditor][Event]" + message + "</color>");
}

void AnalyticsBackendEditor::Init() {
    // Both session ids pass through Redact before they are formatted, so the message never holds
    // them in full; the length and the count are printed as they are.
    Print(fmt::format("[Init] SessionId: {0} PrevSessionId: {1} PrevSessionLength: {2} TotalSessionsCount: {3}",
                      Engine::Log::Redact(sessionId), Engine::Log::Redact(prevSessionId), prevSessionLength,
                      totalSessionsCount));
}

void AnalyticsBackendEditor::GameLoaded() { Print("[GameLoaded]"); }
void AnalyticsBackendEditor::UIClick(const std::string& name) { Print("[UIClick] " + name); }

// The tag reads TutorialStepActivated, not the method's name, so search the log for that word.
void AnalyticsBackendEditor::TutorialStepStart(const std::string& stepName, Difficulty difficulty) {
    Print(fmt::format("[TutorialStepActivated][stepName: {0}][difficulty: {1}]", stepName, DifficultyName(difficulty)));
}

void AnalyticsBackendEditor::TutorialStepComplete(const std::string& stepName, Difficulty difficulty,
                                                  std::int32_t timeSpendInSec) {
    // The texts are arguments and not part of the format string, so braces in a step name are
    // printed as they stand.
    Print(fmt::format("[TutorialStepComplete][stepName: {0}][difficulty: {1}][timeSpendInSec: {2}]", stepName,
                      DifficultyName(difficulty), timeSpendInSec));
}

// Here too the tag differs from the method: TutorialStepSkipped.
void AnalyticsBackendEditor::TutorialSkipped(const std::string& stepName, Difficulty difficulty,
                                             std::int32_t timeSpendInSec) {
    Print(fmt::format("[TutorialStepSkipped][stepName: {0}][difficulty: {1}][timeSpendInSec: {2}]", stepName,
                      DifficultyName(difficulty), timeSpendInSec));
}

void AnalyticsBackendEditor::TutorialComplete(Difficulty difficulty) {
    Print(fmt::format("[TutorialComplete][difficulty: {0}]", DifficultyName(difficulty)));
}

// The amount is printed as given, with no sign added; only the tag tells a gain from a spend.
void AnalyticsBackendEditor::CurrencyAdd(const std::string& typeId, std::int32_t num, const std::string& reason) {
    Print(fmt::format("[CurrencyAdd][type: {0}, num: {1}, reason: {2}]", typeId, num, reason));
}

void AnalyticsBackendEditor::CurrencySpent(const std::string& typeId, std::int32_t num, const std::string& reason) {
    Print(fmt::format("[CurrencySpent][type: {0}, num: {1}, reason: {2}]", typeId, num, reason));
}

void AnalyticsBackendEditor::LevelStart(std::int32_t levelIdx, bool isBoss) {
    // Fields of level lines are parted by spaces, those of currency lines by commas; anything that
    // parses the log has to know both.
    Print(fmt::format("[LevelStart][levelIdx: {0} isBoss: {1}]", levelIdx, BoolText(isBoss)));
}

void AnalyticsBackendEditor::LevelComplete(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) {
    Print(fmt::format("[LevelComplete][levelIdx: {0} isBoss: {1} score: {2} stars: {3}]", levelIdx, BoolText(isBoss),
                      score, stars));
}

void AnalyticsBackendEditor::LevelFailed(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) {
    Print(fmt::format("[LevelFailed][levelIdx: {0} isBoss: {1} score: {2} stars: {3}]", levelIdx, BoolText(isBoss),
                      score, stars));
}

void AnalyticsBackendEditor::GameStart(std::int32_t totalGamesPlayed, Difficulty difficulty) {
    Print(fmt::format("[GameStart][totalGamesPlayed: {0} difficulty: {1}]", totalGamesPlayed,
                      DifficultyName(difficulty)));
}

void AnalyticsBackendEditor::GameFail(std::int32_t score, bool isHighScore, std::int32_t totalGamesPlayed,
                                      Difficulty difficulty, std::int32_t timeSpendInSec) {
    // A time of 0 leaves the field out altogether instead of printing "timeSpendInSec: 0". The
    // test is for not equal, so a negative time would still be printed.
    if (timeSpendInSec != 0)
        Print(fmt::format("[GameFail][score: {0} isHighScore: {1} totalGamesPlayed: {2} difficulty: {3} "
                          "timeSpendInSec: {4}]",
                          score, BoolText(isHighScore), totalGamesPlayed, DifficultyName(difficulty), timeSpendInSec));
    else
        Print(fmt::format("[GameFail][score: {0} isHighScore: {1} totalGamesPlayed: {2} difficulty: {3}]", score,
                          BoolText(isHighScore), totalGamesPlayed, DifficultyName(difficulty)));
}

// Printed like GameFail: with the time when it is not 0.
void AnalyticsBackendEditor::GameComplete(std::int32_t score, bool isHighScore, std::int32_t totalGamesPlayed,
                                          Difficulty difficulty, std::int32_t timeSpendInSec) {
    if (timeSpendInSec != 0)
        Print(fmt::format("[GameComplete][score: {0} isHighScore: {1} totalGamesPlayed: {2} difficulty: {3} "
                          "timeSpendInSec: {4}]",
                          score, BoolText(isHighScore), totalGamesPlayed, DifficultyName(difficulty), timeSpendInSec));
    else
        Print(fmt::format("[GameComplete][score: {0} isHighScore: {1} totalGamesPlayed: {2} difficulty: {3}]", score,
                          BoolText(isHighScore), totalGamesPlayed, DifficultyName(difficulty)));
}

void AnalyticsBackendEditor::ScreenOpened(const std::string& screenName) { Print("[ScreenOpened] name: " + screenName); }

// The event's own name becomes the tag: "coins" with 5 prints "[coins][value:5]".
void AnalyticsBackendEditor::CustomEventInt(const std::string& eventName, std::int32_t value) {
    Print(fmt::format("[{0}][value:{1}]", eventName, value));
}

// Gives the same shape as CustomEventInt, so the line does not tell whether the value was a number
// or a text.
void AnalyticsBackendEditor::CustomEventString(const std::string& eventName, const std::string& value) {
    Print("[" + eventName + "][value:" + value + "]");
}

void AnalyticsBackendEditor::CustomEvent(const std::string& eventName) { Print("[" + eventName + "]"); }

void AnalyticsBackendEditor::CustomProgressionFail(const std::string& progression01, const std::string& progression02,
                                                   const std::string& progression03) {
    // Empty parts vanish, so "world", "" and "3" print "[world,3]", and three empty parts print
    // "[]". The line therefore does not show which position was empty.
    Print("[CustomProgressionFail][" + NonEmptyParts(progression01, progression02, progression03) + "]");
}

void AnalyticsBackendEditor::CustomProgressionStart(const std::string& progression01, const std::string& progression02,
                                                    const std::string& progression03) {
    Print("[CustomProgressionStart][" + NonEmptyParts(progression01, progression02, progression03) + "]");
}

void AnalyticsBackendEditor::CustomProgressionComplete(const std::string& progression01,
                                                       const std::string& progression02,
                                                       const std::string& progression03) {
    Print("[CustomProgressionComplete][" + NonEmptyParts(progression01, progression02, progression03) + "]");
}

// Unlike the progressions, empty parts keep their place: "shop", "", "gold" and "" print
// "[shop,,gold,]".
void AnalyticsBackendEditor::CustomDesignEvent(const std::string& eventName, const std::string& subDomain01,
                                               const std::string& subDomain02, const std::string& subDomain03) {
    Print("[CustomDesignEvent][" + eventName + "," + subDomain01 + "," + subDomain02 + "," + subDomain03 + "]");
}

// Name and value are parted by a single space, so a name that contains spaces cannot be told from
// its value in the log.
void AnalyticsBackendEditor::SetUserProperty(const std::string& propertyName, const std::string& value) {
    Print("[SetUserProperty] name: " + propertyName + " " + value);
}

void AnalyticsBackendEditor::SetKRUserId(const std::string& userId) {
    // Shares the SetUserProperty tag with ordinary properties; "userId:" in place of "name:" tells
    // them apart. The id is redacted before it is joined to the message.
    Print("[SetUserProperty] userId: " + Engine::Log::Redact(userId));
}

}  // namespace MorvaneSDK::Analytics
