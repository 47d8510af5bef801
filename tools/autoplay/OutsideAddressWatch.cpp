/*
 * Listens to the engine log and counts the web addresses in it whose host is not loopback. The
 * constructor registers a sink that hands each line to Read, which parses it before taking the
 * lock; the mutex guards the count and the examples that the getters copy out.
 */
#include "tools/autoplay/OutsideAddressWatch.h"

#include "engine/log/Log.h"

namespace Autoplay {

namespace {

constexpr std::size_t kExamples = 5;

bool IsLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    return host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

OutsideAddressWatch::OutsideAddressWatch()
    : sink_(Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) { Read(line); })) {}

// The sink holds this object's pointer, so it must go before the members do.
OutsideAddressWatch::~OutsideAddressWatch() { Engine::Log::RemoveSink(sink_); }

int OutsideAddressWatch::Count() const {
    std::lock_guard lock(mutex_);
    return count_;
}

std::vector<std::string> OutsideAddressWatch::Examples() const {
    std::lock_guard lock(mutex_);
    return examples_;
}

std::vector<std::string> OutsideAddressWatch::OutsideAddresses(std::string_view text) {
    std::vector<std::string> hosts;
    std::size_t at = 0;
    while ((at = text.find("://", at)) != std::string_view::npos) {
        const std::size_t schemeStart = text.rfind(' ', at) == std::string_view::npos ? 0 : text.rfind(' ', at) + 1;
        const std::string_view scheme = text.substr(schemeStart, at - schemeStart);
        at += 3;
        // Matched by ending, so text stuck to the front, as in url=http, still counts.
        if (!scheme.ends_with("http") && !scheme.ends_with("https")) continue;
        std::size_t end = at;
        if (end < text.size() && text[end] == '[') {
            // An IPv6 host contains colons, so it runs to its bracket: [::1]:80 gives [::1].
            end = text.find(']', end);
            end = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            while (end < text.size() && text[end] != '/' && text[end] != ':' && text[end] != '?' && text[end] != ' ' &&
                   text[end] != '"' && text[end] != '\'' && text[end] != ')')
                ++end;
        }
        const std::string_view host = text.substr(at, end - at);
        if (!IsLoopback(host)) hosts.emplace_back(host);
        at = end;
    }
    return hosts;
}

void OutsideAddressWatch::Read(std::string_view line) {
    const std::vector<std::string> hosts = OutsideAddresses(line);
    if (hosts.empty()) return;
    std::lock_guard lock(mutex_);
    // Counts addresses, while the examples keep lines: two outside hosts in one line add 2 here
    // and one example.
    count_ += static_cast<int>(hosts.size());
    if (examples_.size() < kExamples) examples_.emplace_back(line.substr(0, 200));
}

}  // namespace Autoplay
