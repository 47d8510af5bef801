#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/store/IPackageManager.h"

namespace Engine {

// A desktop has no Android packages: nothing is installed unless a test installs it. Started
// activities are recorded, never run.
class DesktopPackageManager final : public IPackageManager {
public:
    IntentQuery GetLaunchIntentForPackage(const std::string& packageName) override;
    bool StartActivity(const LaunchIntent& intent) override;

    std::set<std::string> installed;
    // Makes every query fail, as a broken bridge would.
    bool failQueries = false;
    bool failStarts = false;
    const std::vector<std::string>& Started() const { return started_; }

private:
    std::vector<std::string> started_;
};

}  // namespace Engine
