#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace OvKit::AdNetworks {

// The ad unit ids of one kind of unit: a single id and an id list (the interstitial waterfall's).
class IAdUnitSettingBase {
public:
    virtual ~IAdUnitSettingBase() = default;
    virtual const std::string& IdentifierSingle() const = 0;
    // Tidies the list first (CheckIdentifiersAndSet).
    virtual const std::vector<std::string>& Identifiers() = 0;
};

class AdUnitSettingBase : public IAdUnitSettingBase {
public:
    std::string identifierAndroid;
    std::vector<std::string> identifiersAndroid;
    // Another platform's ids; not read in this build.
    std::string identifierIos;
    std::vector<std::string> identifiersIos;

    const std::string& IdentifierSingle() const override { return identifierAndroid; }
    const std::vector<std::string>& Identifiers() override;

    // A list holding some non-empty id keeps its valid ids; otherwise it becomes the single id
    // alone, whatever that is. The single id is never changed.
    void CheckIdentifiersAndSet();
    // The non-empty ids, each once, in the order of their first occurrence.
    static std::vector<std::string> GetValidIds(const std::vector<std::string>& ids);
    static bool IsHasData(const std::vector<std::string>& ids);
    // Single id := id, list := [id].
    void SetIdetifier(const std::string& id);
    // List := the valid ids (may be empty), single id := single.
    void SetIdetifiers(const std::vector<std::string>& ids, const std::string& single);
};

}  // namespace OvKit::AdNetworks
