#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/time/Time.h"

namespace Testing {

// A receiver that takes every message and keeps it with the frame it came in.
class AnswerRecorder final : public Engine::Component, public Engine::IMessageReceiver {
public:
    struct Answer {
        std::string method;
        std::string argument;
        std::int64_t frame = 0;
    };
    bool ReceiveMessage(const std::string& method, const std::string& argument) override {
        answers.push_back({method, argument, Engine::Time::FrameCount()});
        return true;
    }
    std::vector<Answer> answers;
};

}  // namespace Testing
