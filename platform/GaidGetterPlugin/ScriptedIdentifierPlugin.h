#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/GaidGetterPlugin/IIdentifierPlugin.h"

namespace Platform::GaidGetterPlugin {

enum class IdentifierCall { GetGaid, GetAppSetId, GetValue };

// One scripted answer: a value, an error text, or none at all; sent after `frames` frames (at
// least one) and then realSeconds of real time.
struct ScriptedAnswer {
    enum class Kind { Value, Error, Never };
    Kind kind = Kind::Never;
    std::string text;
    int frames = 1;
    double realSeconds = 0.0;

    static ScriptedAnswer Value(std::string value, int frames = 1) { return {Kind::Value, std::move(value), frames}; }
    static ScriptedAnswer Error(std::string error, int frames = 1) { return {Kind::Error, std::move(error), frames}; }
    static ScriptedAnswer Never() { return {}; }
    ScriptedAnswer AfterRealSeconds(double seconds) const {
        ScriptedAnswer a = *this;
        a.realSeconds = seconds;
        return a;
    }
};

// A call the plug-in was given.
struct RecordedCall {
    IdentifierCall call;
    std::string activity;
    std::string objectName;
    std::string key;  // GetValue only
};

// The test double of the identifier plug-in. Each call of a kind takes the next answer scripted
// for that kind, and the last one stays for every later call; a kind with nothing scripted is
// never answered. Main thread only.
class ScriptedIdentifierPlugin final : public IIdentifierPlugin {
public:
    void Script(IdentifierCall call, std::vector<ScriptedAnswer> answers);
    // The same answer for every call of the kind.
    void Always(IdentifierCall call, ScriptedAnswer answer) { Script(call, {std::move(answer)}); }

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    int CountOf(IdentifierCall call) const;

    void GetGaid(const AndroidActivity& activity, const std::string& objectName) override;
    void GetAppSetId(const AndroidActivity& activity, const std::string& objectName) override;
    void GetValue(const AndroidActivity& activity, const std::string& objectName, const std::string& key) override;

private:
    struct AnswerQueue {
        std::vector<ScriptedAnswer> answers;
        std::size_t next = 0;
    };
    void Answer(IdentifierCall call, const std::string& objectName, const char* valueMethod, const char* errorMethod);

    std::array<AnswerQueue, 3> scripts_;
    std::vector<RecordedCall> calls_;
};

}  // namespace Platform::GaidGetterPlugin
