/*
 * Keeps the single id and the id list of one ad unit kind usable together. The list is tidied
 * again on each read through Identifiers(), so values assigned directly to the fields are cleaned
 * up before a caller of that method sees them.
 */
#include "kit/AdNetworksManager/AdsSettings/AdUnitSettingBase.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::AdNetworks {

const std::vector<std::string>& AdUnitSettingBase::Identifiers() {
    CheckIdentifiersAndSet();
    return identifiersAndroid;
}

void AdUnitSettingBase::CheckIdentifiersAndSet() {
    // The list ends with at least one entry, which is empty when the single id is; ["", a, a, b]
    // becomes [a, b].
    if (IsHasData(identifiersAndroid)) identifiersAndroid = GetValidIds(identifiersAndroid);
    else identifiersAndroid = {identifierAndroid};
}

std::vector<std::string> AdUnitSettingBase::GetValidIds(const std::vector<std::string>& ids) {
    std::vector<std::string> valid;
    for (const auto& id : ids)
        if (!id.empty() && std::find(valid.begin(), valid.end(), id) == valid.end()) valid.push_back(id);
    return valid;
}

bool AdUnitSettingBase::IsHasData(const std::vector<std::string>& ids) {
    return std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return !id.empty(); });
}

void AdUnitSettingBase::SetIdetifier(const std::string& id) {
    identifierAndroid = id;
    identifiersAndroid = {id};
    OvLogger::Log("Use ad identifier: " + id, true);
}

void AdUnitSettingBase::SetIdetifiers(const std::vector<std::string>& ids, const std::string& single) {
    // An all-empty input leaves an empty list until the next CheckIdentifiersAndSet puts the
    // single id in it.
    identifiersAndroid = GetValidIds(ids);
    identifierAndroid = single;
    OvLogger::Log(fmt::format("Use ids: multi x{0} = {1}, single = {2}", identifiersAndroid.size(),
                              fmt::join(identifiersAndroid, " "), identifierAndroid),
                  true);
}

}  // namespace OvKit::AdNetworks
