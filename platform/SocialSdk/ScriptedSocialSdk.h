#pragma once

#include "platform/SocialSdk/RecordingSocialSdk.h"

namespace Platform::SocialSdk {

// The test double of the social SDK: an initialisation completes only when the test says so.
class ScriptedSocialSdk final : public RecordingSocialSdk {
public:
    // Runs the completions of every Init asked so far; false when none is waiting.
    bool CompleteInit();
    // As if an earlier part of the run had initialised the SDK; no completion runs.
    void MarkInitialized() { Complete(); }
    bool IsInitPending() const { return HasPendingInit(); }

protected:
    void OnInitRequested() override {}
};

}  // namespace Platform::SocialSdk
