/*
 * Keeps the last data-processing options in one process-wide slot, which the static calls fill,
 * read and clear.
 */
#include "platform/AudienceNetwork/AdSettings.h"

namespace Platform::AudienceNetwork {

namespace {
// Made on first use, so it does not depend on static initialisation order.
std::optional<AdSettings::DataProcessingOptions>& Held() {
    static std::optional<AdSettings::DataProcessingOptions> held;
    return held;
}
}  // namespace

void AdSettings::SetDataProcessingOptions(std::vector<std::string> options, int country, int state) {
    Held() = DataProcessingOptions{std::move(options), country, state};
}

const std::optional<AdSettings::DataProcessingOptions>& AdSettings::DataProcessing() { return Held(); }

void AdSettings::Reset() { Held().reset(); }

}  // namespace Platform::AudienceNetwork
