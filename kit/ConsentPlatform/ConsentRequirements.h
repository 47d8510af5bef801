#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace OvKit {

// Which privacy regime applies to the device, asked once per run: first the GDPR state of the
// user service, then, unless GDPR applies (or a setting forces it), whether the device is in
// California. A failed check counts as the regime applying; settings can force either answer.
// The answers live in two process-wide flags that have no value until known; nothing stores
// them.
class ConsentRequirements : public std::enable_shared_from_this<ConsentRequirements> {
public:
    // Seconds of game time before the GDPR request.
    static constexpr float START_DELAY = 0.1f;

    // No value: not known yet. Only this class writes them.
    static inline std::optional<bool> IsGdpr;
    static inline std::optional<bool> IsCcpa;
    // Both answers are known, whatever they are.
    static bool IsReady() { return IsGdpr.has_value() && IsCcpa.has_value(); }

    // Clears both flags and starts the check START_DELAY later. callback (may be empty) runs when
    // it is done. The check holds itself until then; an earlier check still running may write the
    // flags afterwards.
    static std::shared_ptr<ConsentRequirements> Start(std::function<void()> callback);

    void CheckGdpr();
    void OnResponceGdpr(bool isGdpr);
    void OnResponceGdprFail();
    void CheckCppa();
    void OnResponceCalifornia(bool isCalifornia);
    void OnResponceFailCalifornia();
    void Done();

    static void Log(const std::string& msg, bool isForce = false);
    // "True", "False" or "" for a flag, as the log writes it.
    static std::string FlagText(const std::optional<bool>& flag);

private:
    explicit ConsentRequirements(std::function<void()> callback) : _callback(std::move(callback)) {}

    std::function<void()> _callback;
};

}  // namespace OvKit
