/*
 * Turns the loaded list of variants into a usable one and answers which scene an id stands for and
 * whether the active variant is the new feature. OnAfterDeserialize fills the id map that
 * ShouldLoadNewFeature reads, while SceneFor searches the list itself.
 */
#include "game/Scripts/Settings/SkinSettings.h"

#include "engine/log/Log.h"

namespace Ricolith {

bool SkinSettings::ShouldLoadNewFeature() const {
    // No active variable, or an id absent from the map, counts as the legacy variant.
    if (!_activeSkinId) return false;
    const auto it = _skinIdDescriptionPairs.find(_activeSkinId->Value());
    return it != _skinIdDescriptionPairs.end() && it->second.newFeatureScene;
}

const SkinDescription* SkinSettings::SceneFor(std::int32_t id) const {
    for (const auto& d : _skinDescriptions)
        if (d.id == id) return &d;
    // The pointer leads into the list and is good only until the list changes.
    return _skinDescriptions.empty() ? nullptr : &_skinDescriptions.front();
}

std::vector<SkinDescription> SkinSettings::BuiltInDescriptions() {
    return {{0, "GameplayLegacy", false}, {1, "GameplayNewFeature", true}};
}

void SkinSettings::OnAfterDeserialize() {
    // A description read without its scene (a member of the wrong kind) names nothing to load.
    std::erase_if(_skinDescriptions, [](const SkinDescription& d) { return d.sceneName.empty(); });
    if (_skinDescriptions.empty()) {
        Engine::Log::Error("SkinSettings: no variant scene is described; the built-in variants are used");
        _skinDescriptions = BuiltInDescriptions();
    }
    _skinIdDescriptionPairs.clear();
    int flagged = 0;
    for (const auto& d : _skinDescriptions) {
        if (d.newFeatureScene) ++flagged;
        _skinIdDescriptionPairs[d.id] = d;
    }
    // Several flags are only reported; every description keeps its own.
    if (flagged > 1) Engine::Log::Error("There are  more than one New Feature Scene with the 'newFeatureScene' flag enabled");
    Engine::Log::Info("Skin settings loaded");
}

}  // namespace Ricolith
