/*
 * Flattens the three ad unit settings into id lists, visiting banner, interstitial and rewarded in
 * that fixed order. A kind's list is read through Identifiers(), which tidies the stored list in
 * place, so both functions take the settings non-const.
 */
#include "kit/AdNetworksManager/AdsSettings/AdNetworksSettingsExt.h"

namespace OvKit::AdNetworks {

namespace {
template <class F>
void ForEachKind(AdNetworksSettings& settings, F&& f) {
    f(static_cast<AdUnitSettingBase&>(settings.banner));
    f(static_cast<AdUnitSettingBase&>(settings.interstitial));
    f(static_cast<AdUnitSettingBase&>(settings.rewarded));
}
}  // namespace

std::vector<std::string> AdNetworksSettingsExt::GetAdUnitsToInit(AdNetworksSettings& settings, bool isDynamicUnits) {
    std::vector<std::string> ids;
    ForEachKind(settings, [&](AdUnitSettingBase& kind) {
        if (isDynamicUnits) {
            const auto& list = kind.Identifiers();
            ids.insert(ids.end(), list.begin(), list.end());
        } else {
            ids.push_back(kind.IdentifierSingle());
        }
    });
    return ids;
}

std::vector<std::string> AdNetworksSettingsExt::GetExtraUnits(AdNetworksSettings& settings) {
    std::vector<std::string> extra;
    ForEachKind(settings, [&](AdUnitSettingBase& kind) {
        const auto& list = kind.Identifiers();
        // A tidied list of one adds nothing, even when its id differs from the single id; [a, b,
        // c] with single c gives a and b.
        if (list.size() <= 1) return;
        for (const auto& id : list)
            if (id != kind.IdentifierSingle()) extra.push_back(id);
    });
    return extra;
}

}  // namespace OvKit::AdNetworks
