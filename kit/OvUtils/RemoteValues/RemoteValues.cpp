#include "kit/OvUtils/RemoteValues/RemoteValues.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"

namespace OvKit {
namespace {

IRemoteValueSource* source = nullptr;

// Made on first use and kept for the process: their polling routines point at them.
ConditionWaitActionQueue& WhenInited() {
    static auto* queue = new ConditionWaitActionQueue([] { return RemoteValues::IsUpdated(); });
    return *queue;
}

ConditionWaitActionQueue& OnServicesReady() {
    static auto* queue = new ConditionWaitActionQueue([] { return RemoteValues::IsServicesReady(); });
    return *queue;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void RemoteValues::SetSource(IRemoteValueSource* newSource) { source = newSource; }
IRemoteValueSource* RemoteValues::Source() { return source; }
bool RemoteValues::IsUpdated() { return source && source->IsUpdated(); }
std::int64_t RemoteValues::FetchStamp() { return source ? source->FetchStamp() : 0; }
bool RemoteValues::IsServicesReady() { return source && source->IsServicesReady(); }

void RemoteValues::ExecuteWhenInited(std::function<void()> action) { WhenInited().InvokeOnReady(std::move(action)); }

void RemoteValues::ExecuteOnServicesReady(std::function<void()> action) {
    OnServicesReady().InvokeOnReady(std::move(action));
}

std::optional<long long> RemoteValues::ParseInt(const std::string& text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || end != t.c_str() + t.size()) return std::nullopt;
    return value;
}

std::optional<double> RemoteValues::ParseFloat(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    if (errno != 0 || end != t.c_str() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace OvKit
