#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::AudienceNetwork {

// The ad network's static privacy settings. The desktop stand-in keeps what it was given, for the
// ad layer's tests and diagnostics; nothing is sent anywhere. Main thread only.
class AdSettings {
public:
    struct DataProcessingOptions {
        std::vector<std::string> options;
        int country = 0;
        int state = 0;
    };

    // Replaces the data-processing options (for instance {"LDU"}, limited data use).
    static void SetDataProcessingOptions(std::vector<std::string> options, int country, int state);
    // The last options set in this process; nothing before the first call.
    static const std::optional<DataProcessingOptions>& DataProcessing();
    static void Reset();
};

}  // namespace Platform::AudienceNetwork
