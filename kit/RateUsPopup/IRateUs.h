/*
 * Separates the rate prompt's rules and their log output from the code that uses them, so that
 * either platform's rules can sit behind the same calls.
 */
#pragma once

#include <functional>
#include <string>

namespace OvKit {

class IRateUs {
public:
    virtual ~IRateUs() = default;
    // delay: seconds of game time before the prompt.
    virtual void ShowReviewCheck(bool isAddEvent, float delay, std::function<void()> callback) = 0;
    // Skips the readiness rules that ShowReviewCheck applies first.
    virtual void ShowReviewNow(std::function<void()> callback) = 0;
    virtual void OpenStore() = 0;
    virtual void SetTimeToNextReview() = 0;
    virtual void AddEventCounter() = 0;
    virtual bool IsReady() = 0;
};

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& message) = 0;
};

}  // namespace OvKit
