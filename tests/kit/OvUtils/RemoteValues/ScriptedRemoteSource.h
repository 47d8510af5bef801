#pragma once

#include <map>
#include <string>

#include "kit/OvUtils/RemoteValues/RemoteValues.h"

namespace Testing {

// Remote configuration as a test sets it; installed for its lifetime.
class ScriptedRemoteSource final : public OvKit::IRemoteValueSource {
public:
    ScriptedRemoteSource() { OvKit::RemoteValues::SetSource(this); }
    ~ScriptedRemoteSource() override { OvKit::RemoteValues::SetSource(nullptr); }
    ScriptedRemoteSource(const ScriptedRemoteSource&) = delete;
    ScriptedRemoteSource& operator=(const ScriptedRemoteSource&) = delete;

    // Activates a fetch with these values.
    void Fetch(std::map<std::string, std::string> values) {
        values_ = std::move(values);
        updated_ = true;
        ++stamp_;
    }
    void SetServicesReady(bool ready) { servicesReady_ = ready; }

    bool IsUpdated() const override { return updated_; }
    std::int64_t FetchStamp() const override { return stamp_; }
    std::optional<std::string> FetchedText(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool IsServicesReady() const override { return servicesReady_; }

private:
    std::map<std::string, std::string> values_;
    bool updated_ = false;
    bool servicesReady_ = false;
    std::int64_t stamp_ = 0;
};

}  // namespace Testing
