/*
 * Switches scene objects on or off by experiment style in one pass over the entries, remembering
 * whether any style matched.
 */
#include "sdk/Runtime/Experiments/TestableEntrySelector.h"

#include "engine/log/Log.h"

namespace MorvaneSDK::Experiments {

void TestableEntrySelector::Init(const std::string& style) {
    if (entries.empty()) {
        Engine::Log::Warning("[TestableEntrySelector][Init] Entries list is empty");
        return;
    }
    bool matched = false;
    for (const TestableEntry& entry : entries) {
        const bool match = entry.styleName == style;
        matched = matched || match;
        // When two entries share a target, the later one decides: with styles A then B on one
        // object, Init("A") leaves it inactive.
        if (Engine::GameObject* target = entry.Target()) target->SetActive(match);
    }
    // A matching entry whose target is null still counts as matched, so this fallback does not run
    // for it.
    if (!matched)
        if (Engine::GameObject* first = entries.front().Target()) first->SetActive(true);
}

}  // namespace MorvaneSDK::Experiments
