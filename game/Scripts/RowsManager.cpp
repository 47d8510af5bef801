/*
 * Keeps the list of rows on the board and moves the game on turn by turn. Three events lead to
 * TrySpawnRow, which normally adds a row, raises the score and starts TranslateRowsDown; that
 * routine slides the rows, clears those below the bottom line and then has the state read for
 * saving. The event handlers spawn nothing until the play field is measured, hence
 * _isGameBoundsReady. New rows go to the end of the list, and Rows() hands out a copy, so a loop
 * over it may destroy rows although that edits the list.
 */
#include "game/Scripts/RowsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/GameOverBound.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowsGenerator.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/SoundsManager.h"
#include "game/TutorialController/TutorialController.h"
#include "game/HandAnimation/HandPointer.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace Ricolith::Scripts {

RowsManager::RowsManager() { instance = this; }
RowsManager::~RowsManager() {
    if (instance == this) instance = nullptr;
}

std::vector<Row*> RowsManager::Rows() const {
    std::vector<Row*> out;
    out.reserve(rows.size());
    for (const auto& h : rows)
        if (Row* r = h.Get()) out.push_back(r);
    return out;
}

void RowsManager::AppendRow(Row* row) {
    if (row) rows.emplace_back(row);
}

void RowsManager::RemoveRow(const Row* row) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& h) { return h.Is(row); });
    if (it != rows.end()) rows.erase(it);
}

// Only the handles are dropped: the old rows are not destroyed here, so a caller that wants them
// gone has to do that itself.
void RowsManager::ReplaceRows(const std::vector<Row*>& rebuilt) {
    rows.clear();
    for (Row* r : rebuilt) AppendRow(r);
}

void RowsManager::TrySpawnRow() {
    // A one-time skip: the flag is used up, and this turn brings no row, no score and no slide.
    if (IsSkipGeneration) {
        OvKit::OvLogger::Log("-----Skip------");
        IsSkipGeneration = false;
        if (TutorialController::Step() > 5) TutorialController::IsCompleted(true);
        return;
    }
    if (!TutorialController::IsRunning()) {
        OvKit::OvLogger::Log("-----Gen------");
        CreateNewRow();
        StartRoutine(TranslateRowsDown());
        if (ScoreHandler::instance) ScoreHandler::instance->score(ScoreHandler::instance->score() + 1);
        RefreshBrickColors();
        return;
    }
    const int step = TutorialController::Step();
    Engine::Log::Info("Do step {}", step);
    if (step == 0) {
        if (ShootHandler::instance) ShootHandler::instance->OverwriteAmmoAmount(TutorialController::StartingAmmo());
        // Step 0 makes two rows and scores twice, here and after the branches, so the score rises
        // by 2.
        if (ScoreHandler::instance) ScoreHandler::instance->score(ScoreHandler::instance->score() + 1);
        CreateTutorialRow(0, 1);
        CreateTutorialRow(1, 0);
        ShowTutorialStepMessage(-1);
        // The step moves on only after the message, which looks up the current step itself.
        TutorialController::Step(step + 1);
    } else if (step >= 1 && step <= 4) {
        // Steps 1 to 4 use map rows 2 to 5. Steps 5 and 6 make random rows and do not advance the
        // step here.
        CreateTutorialRow(step + 1, 0);
        ShowTutorialStepMessage(-1);
        TutorialController::Step(step + 1);
    } else if (step <= 6) {
        CreateNewRow();
        ShowTutorialStepMessage(-1);
    }
    OvKit::OvLogger::Log("-----GenTutor--");
    if (ScoreHandler::instance) ScoreHandler::instance->score(ScoreHandler::instance->score() + 1);
    StartRoutine(TranslateRowsDown());
    RefreshBrickColors();
}

void RowsManager::CreateTutorialRow(int rowId, int line) {
    if (!RowsGenerator::instance) return;
    AppendRow(RowsGenerator::instance->GenerateRowTutorial(rowId, line));
    if (SoundsManager::instance) SoundsManager::instance->PlayNewRowAudio();
}

void RowsManager::ShowTutorialStepMessage(int step) {
    TutorialController* tutorial = TutorialController::instance;
    if (!tutorial) return;
    // A negative argument stands for the current step.
    if (step < 0) step = TutorialController::Step();
    HandPointer* hand = tutorial->Hand();
    switch (step) {
        case 0:
            if (hand) hand->PlayAnim(1);
            tutorial->ShowMessage(1);
            break;
        case 1:
            if (hand) hand->PlayPointing(HandPointer::ITEM_TO_POINT::COIN);
            tutorial->ShowMessage(2);
            break;
        case 3:
            // At step 3 the plus hint is repeated only while the ammo count still equals the
            // starting amount.
            if (!ShootHandler::instance || ShootHandler::instance->ammos() != TutorialController::StartingAmmo()) break;
            [[fallthrough]];
        case 2:
            if (hand) hand->PlayPointing(HandPointer::ITEM_TO_POINT::PLUS);
            tutorial->ShowMessage(3);
            break;
        case 4:
        case 5:
            tutorial->StepDangerBlock();
            break;
        default:
            if (step > 5) TutorialController::IsCompleted(true);
            break;
    }
}

void RowsManager::CreateNewRow() {
    if (!RowsGenerator::instance) return;
    AppendRow(RowsGenerator::instance->GenerateRow());
    if (SoundsManager::instance) SoundsManager::instance->PlayNewRowAudio();
}

Engine::Routine RowsManager::TranslateRowsDown() {
    scrolling_ = true;
    for (Row* row : Rows()) row->MoveDownRun();
    while (true) {
        // Read again each frame, because rows can leave the list during the slide. Only the last
        // row is waited for; each row was told to go down by one cell at the same moment.
        const std::vector<Row*> current = Rows();
        if (current.empty() || !current.back()->IsScrollingDown()) break;
        co_await Engine::NextFrame{};
    }
    // Clearing comes before the state is read: DestroyThisRow takes a row off the list at once, so
    // the removed rows are no longer in it.
    RemoveRowsPastTheBottomLine();
    if (GameManager::instance && GameManager::instance->IsGameRunning() && SaveStateController::instance)
        SaveStateController::instance->ReadCurrentState();
    scrolling_ = false;
    co_await Engine::NextFrame{};
}

void RowsManager::RemoveRowsPastTheBottomLine() {
    if (!GameOverBound::instance) return;
    const float lineY = GameOverBound::instance->transform().Position().y;
    for (Row* row : Rows()) {
        // With the line at y = -3, a still row at -3.2 that holds only a coin goes, while one with
        // a brick of life 4 stays. A row exactly at -3 is not past the line.
        if (row->IsScrollingDown() || row->transform().Position().y >= lineY) continue;
        const std::vector<RowObject*> objects = row->Objects();
        const bool livingBrick = std::any_of(objects.begin(), objects.end(), [](const RowObject* o) {
            return o->objectType == RowObject::ObjectType::BRICK && o->brickComponent && o->brickComponent->life() > 0;
        });
        if (!livingBrick) row->DestroyThisRow();
    }
}

void RowsManager::RefreshBrickColors() {
    for (Row* row : Rows())
        for (RowObject* o : row->Objects())
            if (o->objectType == RowObject::ObjectType::BRICK && o->brickComponent) o->brickComponent->SetColorBasedOnLife();
}

// Searches in list order, then in placement order within a row; null means no row holds that kind.
RowObject* RowsManager::GetFirst(RowObject::ObjectType type) const {
    for (Row* row : Rows())
        if (RowObject* o = row->GetBlockOfType(type)) return o;
    return nullptr;
}

// Takes the two rows at the front of the list, or the single one if there is no second. Indexing
// the copy matters, because DestroyThisRow erases from rows and would shift the entries.
void RowsManager::DestroyFirstTwoRow() {
    const std::vector<Row*> current = Rows();
    for (std::size_t i = 0; i < current.size() && i < 2; ++i) current[i]->DestroyThisRow();
}

void RowsManager::DestroyAllRows() {
    const std::vector<Row*> copy = Rows();
    // Emptied first, so the RemoveRow call in each DestroyNow finds nothing to erase.
    rows.clear();
    // At once, sliding or not: a row left to finish its slide would reach the bottom line (or a
    // ball) of the board that replaces it. Rows already on their way out go too.
    for (Row* row : copy) row->DestroyNow();
    if (RowsGenerator::instance)
        for (Row* row : RowsGenerator::instance->gameObject().GetComponentsInChildren<Row>(true))
            if (!row->IsDestroyed()) row->DestroyNow();
}

void RowsManager::Reset() {
    // Ends TranslateRowsDown too, which could otherwise have the state read again after the save
    // is deleted. The stopped routine can no longer clear scrolling_, so that is done here.
    StopAllRoutines();
    scrolling_ = false;
    if (SaveStateController::instance) SaveStateController::instance->DeleteSave();
    DestroyAllRows();
}

void RowsManager::OnGameBoundsReady() {
    _isGameBoundsReady = true;
    // Valid loaded data already stands for a board, so no first row is added to it.
    if (!SaveStateController::instance || !SaveStateController::instance->HasValidLoadedData()) TrySpawnRow();
}

// Does nothing before the bounds are ready; OnGameBoundsReady then decides about the first row.
void RowsManager::OnNewGameSessionStarted() {
    if (_isGameBoundsReady) TrySpawnRow();
}

void RowsManager::OnAllBallsReturnedToPointer() {
    // Balls still out when the game ended come home under the game-over screen: that is no turn.
    if (GameManager::instance && !GameManager::instance->IsGameRunning()) return;
    if (_isGameBoundsReady) TrySpawnRow();
}

void RowsManager::OnEnable() {
    if (_gameBoundsReady)
        subscriptions_.push_back(
            _gameBoundsReady->Connect(Engine::Action::Bind<&RowsManager::OnGameBoundsReady>(this)));
    if (_newGameSessionStarted)
        subscriptions_.push_back(
            _newGameSessionStarted->Connect(Engine::Action::Bind<&RowsManager::OnNewGameSessionStarted>(this)));
    if (_allBallsReturnedToPointer)
        subscriptions_.push_back(
            _allBallsReturnedToPointer->Connect(Engine::Action::Bind<&RowsManager::OnAllBallsReturnedToPointer>(this)));
}

// Without this a second OnEnable would connect each handler again, and one event would spawn two
// rows.
void RowsManager::OnDisable() { subscriptions_.clear(); }

}  // namespace Ricolith::Scripts
