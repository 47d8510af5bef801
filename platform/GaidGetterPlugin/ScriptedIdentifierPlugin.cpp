/*
 * Records each plug-in call and answers it from the queue scripted for that kind of call. The
 * three Get methods record first, then give Answer the matching pair of receiver methods, of which
 * the scripted answer's kind picks one. Unanswered calls are therefore recorded and counted too.
 */
#include "platform/GaidGetterPlugin/ScriptedIdentifierPlugin.h"

#include <algorithm>

#include "platform/GaidGetterPlugin/PluginAnswers.h"

namespace Platform::GaidGetterPlugin {

void ScriptedIdentifierPlugin::Script(IdentifierCall call, std::vector<ScriptedAnswer> answers) {
    // A new script starts at its first answer, while the calls recorded so far stay. The enum
    // value is the index, so scripts_ needs an entry for each IdentifierCall.
    scripts_[static_cast<std::size_t>(call)] = {std::move(answers), 0};
}

int ScriptedIdentifierPlugin::CountOf(IdentifierCall call) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [call](const RecordedCall& c) { return c.call == call; }));
}

void ScriptedIdentifierPlugin::GetGaid(const AndroidActivity& activity, const std::string& objectName) {
    calls_.push_back({IdentifierCall::GetGaid, activity.name, objectName, {}});
    Answer(IdentifierCall::GetGaid, objectName, AnswerMethod::SubmitGaid, AnswerMethod::SubmitGaidError);
}

void ScriptedIdentifierPlugin::GetAppSetId(const AndroidActivity& activity, const std::string& objectName) {
    calls_.push_back({IdentifierCall::GetAppSetId, activity.name, objectName, {}});
    Answer(IdentifierCall::GetAppSetId, objectName, AnswerMethod::SubmitAppSetId, AnswerMethod::SubmitAppSetIdError);
}

void ScriptedIdentifierPlugin::GetValue(const AndroidActivity& activity, const std::string& objectName,
                                        const std::string& key) {
    calls_.push_back({IdentifierCall::GetValue, activity.name, objectName, key});
    Answer(IdentifierCall::GetValue, objectName, AnswerMethod::SubmitKindralData, AnswerMethod::SubmitKindralError);
}

void ScriptedIdentifierPlugin::Answer(IdentifierCall call, const std::string& objectName, const char* valueMethod,
                                      const char* errorMethod) {
    AnswerQueue& script = scripts_[static_cast<std::size_t>(call)];
    if (script.answers.empty()) return;
    // The index stops at the last answer while next keeps counting: with two answers, next runs 0,
    // 1, 2 and the index 0, 1, 1. An empty script must return before this, as size() - 1 would
    // wrap around.
    const ScriptedAnswer& answer = script.answers[std::min(script.next, script.answers.size() - 1)];
    ++script.next;
    // Never still uses up its turn: after a script of Never and then Value, the first call gets
    // nothing and the second gets the value.
    if (answer.kind == ScriptedAnswer::Kind::Never) return;
    PluginAnswers::SendLater(objectName, answer.kind == ScriptedAnswer::Kind::Value ? valueMethod : errorMethod,
                             answer.text, answer.frames, answer.realSeconds);
}

}  // namespace Platform::GaidGetterPlugin
