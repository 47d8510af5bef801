#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/Settings/SkinDescription.h"

namespace Ricolith {

// Chooses the gameplay variant and says whether the main menu keeps a game in progress.
class SkinSettings final : public Engine::Asset {
public:
    // The flag of the description whose id is the active variant id; false for an id that no
    // description has.
    bool ShouldLoadNewFeature() const;

    // Authoring overrides apply only inside an authoring tool, which this build never is.
    bool ForceUseLocalSaveProgressOnMainMenu() const { return false; }
    const std::string& UseSavedProgressOnBackToMainMenuKey() const { return _useSavedProgressOnBackToMainMenuKey; }
    bool UseSavedProgressOnBackToMainMenu() const { return _useSavedProgressOnBackToMainMenuDefaultValue; }
    const std::string& RemoteSkinKey() const { return _remoteSkinKey; }
    std::int32_t SkinDefaultValue() const { return _skinDefaultValue; }
    const std::vector<SkinDescription>& SkinDescriptions() const { return _skinDescriptions; }
    bool UseForcedSkin() const { return true; }

    // The description the boot rule loads for an id: the first with that id, else the first.
    const SkinDescription* SceneFor(std::int32_t id) const;

    // After-load notification: rebuilds the id map from the list. Descriptions without a scene
    // name are dropped; an asset left without any falls back to the built-in variants, with an
    // error.
    void OnAfterDeserialize();

    // The variant scenes the program registers: the legacy one (id 0) and the new-feature one (id 1).
    static std::vector<SkinDescription> BuiltInDescriptions();

    // Scene data: the variant id of this run.
    IntVariable* _activeSkinId = nullptr;

    bool _forceUseLocalSaveProgressOnMainMenu = false;
    bool _useSavedProgressOnBackToMainMenuDefaultValue = true;
    std::string _useSavedProgressOnBackToMainMenuKey = "use_saved_progress_on_mainmenu";
    std::string _remoteSkinKey = "preloader_scene_id";
    std::int32_t _skinDefaultValue = 0;
    bool _useForcedSkin = true;
    // The built-in variants until the asset gives a list it can read.
    std::vector<SkinDescription> _skinDescriptions = BuiltInDescriptions();

    ENGINE_JSON_RECORD(SkinSettings, _forceUseLocalSaveProgressOnMainMenu, _useSavedProgressOnBackToMainMenuDefaultValue,
                       _useSavedProgressOnBackToMainMenuKey, _remoteSkinKey, _skinDefaultValue, _useForcedSkin,
                       _skinDescriptions)

private:
    std::map<std::int32_t, SkinDescription> _skinIdDescriptionPairs;
};

}  // namespace Ricolith
