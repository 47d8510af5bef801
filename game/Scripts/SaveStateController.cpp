/*
 * Keeps the current and the previous snapshot of the game and stores the current one as text in
 * the preferences. Start loads and checks the stored text into _currState, and the bounds event
 * then applies it, so loading has to come before that event for a game to be restored. Restore and
 * undo share one path: ApplyState sets the numbers and destroys the rows, then a routine rebuilds
 * them a frame later and takes a new snapshot. The game's other objects are reached through static
 * instances, which may be null.
 */
#include "game/Scripts/SaveStateController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/RowsGenerator.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "game/TutorialController/TutorialController.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace Ricolith::Scripts {

SaveStateController::SaveStateController() { instance = this; }
SaveStateController::~SaveStateController() {
    // Another controller may already have taken the static pointer; clearing it then would cut
    // that one off.
    if (instance == this) instance = nullptr;
}

bool SaveStateController::IsSaveAvailable() const {
    return Engine::PlayerPrefs::HasKey(SaveKey) && !Engine::PlayerPrefs::GetString(SaveKey, "").empty();
}

SaveData SaveStateController::Snapshot() const {
    SaveData d;
    if (ScoreHandler::instance) {
        d.score = ScoreHandler::instance->score();
        d.coins = ScoreHandler::instance->specialPoints();
    }
    if (ShootHandler::instance) d.balls = ShootHandler::instance->ammos();
    if (Pointer::instance) d.pointerPosX = Pointer::instance->transform().Position().x;
    if (RowsManager::instance)
        for (const Row* row : RowsManager::instance->Rows()) d.data.push_back(row->GetSaveData());
    return d;
}

void SaveStateController::ReadCurrentState() {
    // The old state has to move to _prevState before the new snapshot replaces it, as Undo reads
    // it from there.
    _prevState = _currState;
    _currState = Snapshot();
    json = _currState.ToJson();
    Save();
}

void SaveStateController::Save() {
    // An empty text means there is no loaded or snapshotted game, so a pause does not overwrite
    // the store with it.
    if (json.empty()) return;
    Engine::PlayerPrefs::SetString(SaveKey, json);
    Engine::PlayerPrefs::Save();
}

std::string SaveStateController::Validate(const SaveData& d) const {
    if (d.score < 0) return "a negative score";
    if (d.score > _limits.maxScore) return "a score no game reaches";
    if (d.balls < 1) return "no ball";
    if (d.balls > _limits.maxBalls) return "more balls than any game has";
    if (d.pointerPosX < _limits.minX || d.pointerPosX > _limits.maxX) return "the launcher outside the field";
    const auto loneBounce = [](const RowSaveable& row) {
        return row.blocks.size() == 1 && row.blocks[0].type == static_cast<int>(RowObject::ObjectType::BOUNCEBONUS);
    };
    // Rows without blocks count as line rows too. With the default limits, 10 line rows and 54
    // bounce-only rows pass, but 11 line rows do not.
    const auto lineRows = std::count_if(d.data.begin(), d.data.end(), [&](const RowSaveable& r) { return !loneBounce(r); });
    if (lineRows > _limits.maxRows || static_cast<int>(d.data.size()) > _limits.maxAllRows) return "more rows than fit";
    for (const RowSaveable& row : d.data) {
        if (row.posy < _limits.minY || row.posy > _limits.maxY) return "a row outside the field";
        if (static_cast<int>(row.blocks.size()) > _limits.maxBlocksPerRow) return "more objects in a row than fit";
        for (const BlockSaveable& b : row.blocks) {
            if (b.type < 0 || b.type > static_cast<int>(RowObject::ObjectType::NONE)) return "an unknown object kind";
            if (b.hp < 0) return "a negative life";
            if (b.hp > _limits.maxLife) return "a life no brick reaches";
            if (b.posx < _limits.minX || b.posx > _limits.maxX) return "an object outside the field";
        }
    }
    return {};
}

// True says only that a text was found: a refused one also gives true, but leaves json and
// _currState empty. HasValidLoadedData tells whether there are rows to restore.
bool SaveStateController::Load() {
    json = Engine::PlayerPrefs::GetString(SaveKey, "");
    if (json.empty()) return false;
    std::string why;
    std::optional<SaveData> parsed = SaveData::FromJson(json, why);
    if (parsed && why.empty()) why = Validate(*parsed);
    if (!why.empty()) {
        Engine::Log::Warning("The saved game is not restored ({}); a new game starts", why);
        json.clear();
        _currState = {};
        return true;
    }
    // parsed holds a value here because FromJson fills in why whenever it returns nothing; a new
    // refusal added there must do so too.
    _currState = std::move(*parsed);
    return true;
}

void SaveStateController::DeleteSave() {
    json.clear();
    _prevState = {};
    _currState = {};
    Engine::PlayerPrefs::DeleteKey(SaveKey);
    Engine::PlayerPrefs::Save();
}

void SaveStateController::Undo() {
    SaveData copy = _prevState;
    // With A in _prevState and B in _currState, clearing B lets the snapshot after the rebuild
    // leave _prevState empty and A in _currState, so the same step cannot be undone twice. The
    // ball count is not overwritten.
    _currState = {};
    ApplyState(std::move(copy), false);
}

bool SaveStateController::ApplyState(SaveData d, bool overwriteAmmo) {
    if (!d.HasRows()) return false;
    if (overwriteAmmo && ShootHandler::instance) ShootHandler::instance->OverwriteAmmoAmount(d.balls);
    if (ScoreHandler::instance) ScoreHandler::instance->score(d.score);
    if (Pointer::instance) {
        Engine::Transform& t = Pointer::instance->transform();
        const Engine::Vector3 p = t.Position();
        t.SetPosition({d.pointerPosX, p.y, p.z});
    }
    if (RowsManager::instance) RowsManager::instance->DestroyAllRows();
    StartRoutine(RebuildNextFrame(std::move(d)));
    return true;
}

// d is taken by value so that it lives in the routine's own frame; ApplyState has returned by the
// time the rows are built.
Engine::Routine SaveStateController::RebuildNextFrame(SaveData d) {
    // The old rows go at the end of this frame.
    co_await Engine::NextFrame{};
    std::vector<Row*> rebuilt;
    if (RowsGenerator::instance)
        for (const RowSaveable& rowData : d.data)
            if (Row* row = RowsGenerator::instance->GenerateRowParams(rowData)) rebuilt.push_back(row);
    if (RowsManager::instance) RowsManager::instance->ReplaceRows(rebuilt);
    ReadCurrentState();
}

void SaveStateController::TryApplyCurrentState() {
    if (!_currState.HasRows()) return;
    if (!ApplyState(_currState, true)) return;
    if (GameManager::instance) GameManager::instance->_gameState = GameState::game;
    if (TutorialController::IsRunning())
        OvKit::Coroutines::ActionDelayed([] {
            if (RowsManager::instance) RowsManager::instance->ShowTutorialStepMessage(TutorialController::Step() - 1);
        });
}

void SaveStateController::Start() {
    if (!IsSaveAvailable()) return;
    AdNetworksManager::ExecuteWhenInitialized([] {
        if (auto* ads = AdNetworksManager::instance()) ads->ShowBanner("", "", false);
    });
    if (Load()) OvKit::OvLogger::Log("Save data loaded into memory");
}

void SaveStateController::OnEnable() {
    if (_gameBoundsReady)
        gameBoundsReady_ =
            _gameBoundsReady->Connect(Engine::Action::Bind<&SaveStateController::TryApplyCurrentState>(this));
}

void SaveStateController::OnDisable() { gameBoundsReady_.Disconnect(); }

void SaveStateController::OnApplicationPause(bool pause) {
    // Writes the text of the last snapshot again; changes since then are not included.
    if (pause) Save();
}

}  // namespace Ricolith::Scripts
