#include "sdk/Analytics/MorvaneEventTracker.h"

namespace MorvaneSDK::Analytics {

MorvaneEventTracker* MorvaneEventTracker::_instance = nullptr;

MorvaneEventTracker::MorvaneEventTracker() = default;

MorvaneEventTracker& MorvaneEventTracker::Instance() {
    if (!_instance) _instance = new MorvaneEventTracker();  // lives for the process
    return *_instance;
}

void MorvaneEventTracker::Init() { Instance()._Init(); }
void MorvaneEventTracker::CustomEvent(const std::string& eventName) { Instance()._CustomEvent(eventName); }
void MorvaneEventTracker::CustomProgressionStart(const std::string& stepName) {
    Instance()._CustomProgressionStart(stepName);
}
void MorvaneEventTracker::CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                                    const std::string& progression03) {
    Instance()._CustomProgressionComplete(progression01, progression02, progression03);
}

void MorvaneEventTracker::_Init() {
    // No back-end is made yet: until one is, every event is lost, before Init as after it.
    for (auto& backend : backends) backend->Init();
    initialized = true;
}

void MorvaneEventTracker::_CustomEvent(const std::string& eventName) {
    for (auto& backend : backends) backend->CustomEvent(eventName);
}

void MorvaneEventTracker::_CustomProgressionStart(const std::string& stepName) {
    for (auto& backend : backends) backend->CustomProgressionStart(stepName, "", "");
}

void MorvaneEventTracker::_CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                                     const std::string& progression03) {
    for (auto& backend : backends) backend->CustomProgressionComplete(progression01, progression02, progression03);
}

}  // namespace MorvaneSDK::Analytics
