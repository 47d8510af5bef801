#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/Runtime/Experiments/TestableEntry.h"

namespace MorvaneSDK::Experiments {

class TestableEntrySelector : public Engine::Component {
public:
    // Activates the target of every entry whose style is exactly style and deactivates the
    // others; when none matches, activates the first entry's target.
    void Init(const std::string& style);

    std::vector<TestableEntry> entries;
};

}  // namespace MorvaneSDK::Experiments
