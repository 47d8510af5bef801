/*
 * Supplies the settings of the test ads, built once on first use. Values come in layers: the
 * struct's defaults, then the JSON resource, then two environment variables, and Sanitize corrects
 * the result last. Callers of Current() share one mutable object.
 */
#include "platform/AdMediation/TestAdsSettings.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Platform::AdMediation {

namespace {
void NotNegative(float& value, const char* name) {
    // The finite test matters as well: positive infinity would pass the comparison with zero.
    if (std::isfinite(value) && value >= 0.0f) return;
    Engine::Log::Warning("Test ads: {} {} is not a delay; 0 is used", name, value);
    value = 0.0f;
}
}  // namespace

void TestAdsSettings::Sanitize() {
    NotNegative(initDelay, "initDelay");
    NotNegative(loadDelay, "loadDelay");
    NotNegative(closeButtonAfter, "closeButtonAfter");
    NotNegative(rewardAfter, "rewardAfter");
    NotNegative(headlessCloseDelay, "headlessCloseDelay");
    NotNegative(bannerRefresh, "bannerRefresh");
    if (!std::isfinite(fillRate) || fillRate < 0.0f || fillRate > 1.0f) {
        // Above 1 becomes 1, so 1.5 gives 1; negative, infinite and NaN values give 0.
        const float fixed = std::isfinite(fillRate) && fillRate > 1.0f ? 1.0f : 0.0f;
        Engine::Log::Warning("Test ads: fill rate {} is outside 0 to 1; {} is used", fillRate, fixed);
        fillRate = fixed;
    }
    if (failedFirstLoads < 0) failedFirstLoads = 0;
}

TestAdsSettings& TestAdsSettings::Current() {
    // The initialiser runs once, so later changes to the resource or environment are not picked
    // up.
    static TestAdsSettings settings = [] {
        TestAdsSettings loaded;
        if (auto text = Engine::Resources::LoadText(ResourcePath))
            Engine::JsonUtil::FromJson(*text, loaded, "Test ads settings");
        if (const char* fill = std::getenv(FillRateEnvironmentVariable); fill && *fill) {
            char* end = nullptr;
            const float value = std::strtof(fill, &end);
            // The whole text must parse, so "0.5x" is refused. strtof also accepts "nan" and
            // "inf", which Sanitize then turns into 0.
            if (end && *end == '\0') loaded.fillRate = value;
            else Engine::Log::Warning("Test ads: {} '{}' is not a number; ignored", FillRateEnvironmentVariable, fill);
        }
        if (const char* failed = std::getenv(FailedLoadsEnvironmentVariable); failed && *failed) {
            char* end = nullptr;
            const long value = std::strtol(failed, &end, 10);
            // Accepts 0 to 999, which also keeps the cast to int from overflowing.
            if (end && *end == '\0' && value >= 0 && value < 1000) loaded.failedFirstLoads = static_cast<int>(value);
            else Engine::Log::Warning("Test ads: {} '{}' is not a count; ignored", FailedLoadsEnvironmentVariable, failed);
        }
        loaded.Sanitize();
        return loaded;
    }();
    return settings;
}

}  // namespace Platform::AdMediation
