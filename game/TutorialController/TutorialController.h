#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Scripts/BlockSaveable.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/Settings/SaneRange.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Engine {
class Canvas;
class GameObject;
class Text;
}  // namespace Engine

namespace Ricolith {

class HandPointer;
namespace Scripts {
class Brick;
}

// The first-game tutorial: its persistent progress, the scripted map rows it offers the row
// driver, the hint panel and its per-frame visibility rules, and the last (danger-block) step.
// The row driver decides which map row enters on which turn and which hint is asked for.
class TutorialController final : public Engine::Component {
public:
    static inline TutorialController* instance = nullptr;

    // World y below which the lowest brick starts the danger step.
    static constexpr float POS_BLOCK_DANGER = -0.7f;
    static constexpr const char* StepPrefsKey = "tutorial_2_step";
    static constexpr const char* CompletedPrefsKey = "isTutorial2Completed";
    static constexpr const char* MapRemoteKey = "tutorial_new_map";
    static constexpr const char* DefaultMap =
        "0,7,3,3,8,3,3 : 0,0,5,4,4,4,4 : 4,0,c,2,2,2,5 : 5,0,0,5,4,4,+ : 0,1,+,0,0,2,0 : 5,5,5,5,5,5,5";
    static constexpr int MapRows = 6;
    // A remote map longer than this, or with a brick beyond the game's lives, does not parse.
    static constexpr int MaxMapRows = 32;
    static constexpr int DefaultStartingAmmo = 3;
    static constexpr SaneRange<int> StartingAmmoRange{1, 100};

    // The raw preference "tutorial_2_step" (default 0, never flushed here). The setter reports the
    // step to analytics.
    static int Step();
    static void Step(int value);
    // The kit's cached bool "isTutorial2Completed".
    static bool IsCompleted();
    static void IsCompleted(bool value);
    // The remote "tutorial_starting_ammo", read uncached on every use; 3 by default and outside
    // StartingAmmoRange (with a warning).
    static int StartingAmmo();
    static bool IsNewTutorial() { return true; }
    static int TutorialType() { return 2; }
    // Whether the tutorial still runs (new and not completed).
    static bool IsRunning() { return IsNewTutorial() && !IsCompleted(); }

    // The cells of map row step as row-object records; empty for a step outside the map. A map
    // that does not parse is replaced, with one log line, by the built-in one.
    std::vector<Scripts::BlockSaveable> GetMap(int step);
    // The map text in use: the remote one when it parses, else the built-in one.
    std::string MapText();

    void ShowMessage(int tutorialMessageId);
    void HideMessage();
    void StepDangerBlock();
    bool IsBusy() const;
    void OnShoot();
    bool IsMessageShowing() const { return isMessageShowing; }
    HandPointer* Hand() const { return hand; }
    bool IsDangerStepRunning() const { return blocksToCheck.has_value(); }

    // Scene data.
    BoolVariable* isTutorialActive = nullptr;
    Engine::GameObject* panelTutorialUi = nullptr;
    Engine::Text* _textTutorial = nullptr;
    Engine::Canvas* _tutorialCanvas = nullptr;
    HandPointer* hand = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StepDanderBlockRoutine();
    Engine::Routine WaitTutorialEnd();
    bool CheckTutorialFinish() const;
    bool IsAiming() const;
    void SetPanel(bool shown);
    // The live brick of blocksToCheck with the highest life (the first on a tie), or nullptr.
    Scripts::Brick* StrongestToCheck() const;
    static std::optional<std::vector<std::vector<std::string>>> ParseMap(const std::string& text);

    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>> tutorMap;
    std::optional<std::vector<Engine::Handle<Scripts::Brick>>> blocksToCheck;
    bool isMessageShowing = false;
    bool subscribed_ = false;
    // The last remote text that failed to parse, so that it is reported once.
    std::string rejectedMap_;
};

}  // namespace Ricolith
