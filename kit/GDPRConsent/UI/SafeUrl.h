#pragma once

#include <string>

namespace OvKit {

// Opens addresses that come from texts files or scene texts: only https ones, in the system
// browser; anything else is refused with a log line.
class SafeUrl {
public:
    static bool IsHttps(const std::string& url);
    // False when refused.
    static bool Open(const std::string& url);
};

}  // namespace OvKit
