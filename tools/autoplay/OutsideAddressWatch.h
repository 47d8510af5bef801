#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Autoplay {

// Reads every engine log line while it lives and keeps the addresses (http:// and https://) that
// name a host off the machine: a run against the local platform must name none. The HTTP client
// logs the address of every request that fails, so a request sent outside shows here once the
// outside does not answer it.
class OutsideAddressWatch {
public:
    OutsideAddressWatch();
    ~OutsideAddressWatch();
    OutsideAddressWatch(const OutsideAddressWatch&) = delete;
    OutsideAddressWatch& operator=(const OutsideAddressWatch&) = delete;

    int Count() const;
    // The first few, as they stood in the log.
    std::vector<std::string> Examples() const;

    // The hosts of the addresses in a text that are not loopback (127.0.0.0/8, localhost, ::1).
    static std::vector<std::string> OutsideAddresses(std::string_view text);

private:
    void Read(std::string_view line);

    int sink_ = 0;
    mutable std::mutex mutex_;
    int count_ = 0;
    std::vector<std::string> examples_;
};

}  // namespace Autoplay
