#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GameLimits.h"
#include "game/Scripts/SaveData.h"

namespace Ricolith::Scripts {

// The game in progress under the preference "save" (one JSON text, written and flushed in one
// store save, so a killed process leaves the previous turn or the new one), its restore at start,
// and one step of undo from the snapshot of the turn before.
class SaveStateController final : public Engine::Component {
public:
    static constexpr const char* SaveKey = "save";
    static inline SaveStateController* instance = nullptr;

    // What a saved game may hold: more rows than this, an object outside the field, a negative
    // life or score, no ball, an unknown kind or a score, ball count or life that no game reaches
    // make it impossible, and it is not restored.
    struct Limits {
        // Rows on the board's lines. Rows that hold nothing but a bounce pickup (the anti-stuck
        // rule puts them anywhere in the field, one every few seconds) count only against
        // maxAllRows.
        int maxRows = 10;
        int maxAllRows = 64;
        int maxBlocksPerRow = 7;
        float minX = -3.0f;
        float maxX = 3.0f;
        float minY = -5.0f;
        float maxY = 5.0f;
        std::int32_t maxScore = GameLimits::MaxScore;
        std::int32_t maxBalls = GameLimits::MaxBalls;
        std::int32_t maxLife = GameLimits::MaxBrickLife;
    };

    SaveStateController();
    ~SaveStateController() override;

    void ReadCurrentState();
    void Save();
    bool Load();
    void DeleteSave();
    void Undo();
    bool ApplyState(SaveData d, bool overwriteAmmo);
    void TryApplyCurrentState();

    bool HasValidLoadedData() const { return _currState.HasRows(); }
    bool IsPrevStateAvailable() const { return _prevState.HasRows(); }
    bool IsSaveAvailable() const;
    const std::string& Json() const { return json; }
    const SaveData& CurrentState() const { return _currState; }
    const SaveData& PreviousState() const { return _prevState; }
    // Empty when the record is possible, else why not.
    std::string Validate(const SaveData& d) const;

    // Scene data.
    GameEvent* _gameBoundsReady = nullptr;
    Limits _limits;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool pause) override;

private:
    Engine::Routine RebuildNextFrame(SaveData d);
    SaveData Snapshot() const;

    std::string json;
    SaveData _prevState;
    SaveData _currState;
    Engine::ScopedConnection gameBoundsReady_;
};

}  // namespace Ricolith::Scripts
