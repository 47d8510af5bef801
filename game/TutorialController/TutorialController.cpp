/*
 * Runs the tutorial from a step number kept in the preferences. It supplies the scripted rows from
 * a remote or built-in map, and while a message is showing Update decides each frame whether the
 * panel and the pointing hand are visible. Aiming and shooting move the early steps along. Once a
 * brick gets low enough, StepDangerBlock fills blocksToCheck and starts two routines that share
 * it: one moves the hand, the other waits for those bricks to be gone and ends the tutorial.
 */
#include "game/TutorialController/TutorialController.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/HandAnimation/HandPointer.h"
#include "game/Scripts/Arrow.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/GameLimits.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/RowsGenerator.h"
#include "game/Scripts/ShootHandler.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/Localizator/LanguageController.h"
#include "kit/Localizator/LocalizationController.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "sdk/Analytics/MorvaneEventTracker.h"

namespace Ricolith {

namespace {

using MorvaneSDK::Analytics::MorvaneEventTracker;
// Game seconds between the danger step's switches of the hand.
constexpr float kDangerPointingInterval = 2.0f;

std::string StepName(int step) { return fmt::format("tutorial_step_{0}", step); }

// Keeps empty pieces, so n separators always give n + 1 pieces: "1,,2" becomes "1", "" and "2",
// and ParseInt then refuses the empty one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, start)) {
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Takes the whole cell or nothing: "12a" leaves text unread, "" has no digits and a number too
// large for int sets an error, so each gives nullopt.
std::optional<int> ParseInt(const std::string& cell) {
    int value = 0;
    const char* end = cell.data() + cell.size();
    auto [ptr, ec] = std::from_chars(cell.data(), end, value);
    if (ec != std::errc{} || ptr != end || cell.empty()) return std::nullopt;
    return value;
}

void SetTimerPaused(bool paused) {
    if (auto* early = OvKit::AdNetworks::EarlyInters::instance()) early->TimerPaused = paused;
}

}  // namespace

int TutorialController::Step() { return Engine::PlayerPrefs::GetInt(StepPrefsKey, 0); }

void TutorialController::Step(int value) {
    // The comparison needs the old stored step, so it must run before SetInt below. Writing the
    // same or a lower step reports a start but no completion.
    if (value > Step()) MorvaneEventTracker::CustomProgressionComplete(StepName(value), "", "");
    MorvaneEventTracker::CustomProgressionStart(StepName(value));
    Engine::PlayerPrefs::SetInt(StepPrefsKey, value);
    MorvaneEventTracker::CustomEvent(StepName(value));
}

bool TutorialController::IsCompleted() { return OvKit::PlayerPrefsManagerCached::GetBool(CompletedPrefsKey, false); }

void TutorialController::IsCompleted(bool value) {
    Engine::Log::Info("ISCOMPLETED set {}", value ? "True" : "False");
    OvKit::PlayerPrefsManagerCached::SetBool(CompletedPrefsKey, value);
}

int TutorialController::StartingAmmo() {
    const auto* remote = OvKit::FirebaseRemoteConfigController::instance();
    const int ammo = remote ? remote->GetValue<int>("tutorial_starting_ammo", DefaultStartingAmmo) : DefaultStartingAmmo;
    // A value outside the range is replaced by the default, not clamped to the nearest limit.
    if (StartingAmmoRange.Contains(ammo)) return ammo;
    Engine::Log::Warning("Remote value \"tutorial_starting_ammo\" {} is outside {}; the default {} is used", ammo,
                         StartingAmmoRange.Describe(), DefaultStartingAmmo);
    return DefaultStartingAmmo;
}

void TutorialController::Awake() { instance = this; }

void TutorialController::Start() {
    if (_tutorialCanvas) {
        _tutorialCanvas->SetWorldCamera(Engine::Camera::Main());
        _tutorialCanvas->SetSortingOrder(9);
    }
    ShootHandler::OnShoot().Add(Engine::Action::Bind<&TutorialController::OnShoot>(this));
    subscribed_ = true;
}

void TutorialController::OnDestroy() {
    // Start may not have run before the object is destroyed, and then there is no subscription to
    // remove.
    if (subscribed_) ShootHandler::OnShoot().Remove(Engine::Action::Bind<&TutorialController::OnShoot>(this));
    // Another controller's Awake may have taken over the pointer, so only its current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

// Rows are separated by ':' and cells by ',', with spaces ignored. One bad cell or a wrong number
// of rows refuses the whole text, so callers never receive part of a map.
std::optional<std::vector<std::vector<std::string>>> TutorialController::ParseMap(const std::string& text) {
    std::string compact = text;
    std::erase(compact, ' ');
    std::vector<std::vector<std::string>> rows;
    const int slots = Scripts::RowsGenerator::instance ? Scripts::RowsGenerator::instance->numberOfBrickPerRow : 7;
    // A text has one more row than it has colons, so exactly MaxMapRows rows still pass. Checking
    // before the split avoids building the pieces of an oversized text.
    if (std::count(compact.begin(), compact.end(), ':') >= MaxMapRows) return std::nullopt;
    for (const std::string& row : Split(compact, ':')) {
        std::vector<std::string> cells = Split(row, ',');
        if (static_cast<int>(cells.size()) > slots) return std::nullopt;
        for (const std::string& cell : cells) {
            if (cell == "c" || cell == "+") continue;
            const std::optional<int> life = ParseInt(cell);
            if (!life || *life > GameLimits::MaxBrickLife) return std::nullopt;
        }
        rows.push_back(std::move(cells));
    }
    if (rows.size() < static_cast<std::size_t>(MapRows)) return std::nullopt;
    return rows;
}

std::string TutorialController::MapText() {
    if (!tutorMap)
        tutorMap = std::make_unique<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>>(MapRemoteKey,
                                                                                                    DefaultMap);
    const std::string text = tutorMap->Value();
    // The built-in map is returned without a trial parse; any other text must parse first, so
    // GetMap can rely on the result.
    if (text == DefaultMap || ParseMap(text)) return text;
    // Remembering the refused text keeps repeated calls from logging the same warning until a
    // different bad text arrives.
    if (text != rejectedMap_) {
        rejectedMap_ = text;
        Engine::Log::Warning("[Tutorial]: the remote tutorial map does not parse (six to {} rows of at most seven cells, "
                             "each \"c\", \"+\" or a brick's life up to {}); the built-in map is used",
                             MaxMapRows, GameLimits::MaxBrickLife);
    }
    return DefaultMap;
}

// The step is the index of a map row, and a cell's index is its slot. A row "5,c,+" gives a brick
// of life 5, a coin and a plus in slots 0, 1 and 2. A step outside the map gives no blocks.
std::vector<Scripts::BlockSaveable> TutorialController::GetMap(int step) {
    const auto rows = ParseMap(MapText());
    if (!rows || step < 0 || step >= static_cast<int>(rows->size())) return {};
    std::vector<Scripts::BlockSaveable> blocks;
    const auto& cells = (*rows)[static_cast<std::size_t>(step)];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Scripts::BlockSaveable block;
        block.isDouble = false;
        block.posx = Scripts::RowsGenerator::instance ? Scripts::RowsGenerator::instance->GetPosXForPlace(static_cast<int>(i))
                                                      : 0.0f;
        if (cells[i] == "c") {
            block.hp = 1;
            block.type = static_cast<int>(Scripts::RowObject::ObjectType::COIN);
        } else if (cells[i] == "+") {
            block.hp = 1;
            block.type = static_cast<int>(Scripts::RowObject::ObjectType::PLUS);
        } else {
            // ParseMap has already accepted this cell as a number, so the fallback 0 is not
            // reached.
            block.hp = ParseInt(cells[i]).value_or(0);
            block.type = static_cast<int>(Scripts::RowObject::ObjectType::BRICK);
        }
        blocks.push_back(block);
    }
    return blocks;
}

void TutorialController::ShowMessage(int tutorialMessageId) {
    // This flag switches Update on, which from the next frame may hide the panel again if the
    // player is aiming.
    isMessageShowing = true;
    if (isTutorialActive) isTutorialActive->Value(true);
    if (panelTutorialUi) panelTutorialUi->SetActive(true);
    if (_textTutorial) {
        // The 0 is fixed text before the id, so message 4 reads "txt_tutorial_message_04".
        const std::string key = fmt::format("txt_tutorial_message_0{}", tutorialMessageId);
        _textTutorial->SetText(
            OvLocalization::LocalizationController::GetLocalized(key, OvLocalization::LanguageController::languageSelected())
                .value);
    }
}

void TutorialController::HideMessage() {
    if (isTutorialActive) isTutorialActive->Value(false);
    // Also stops Update, which could otherwise bring the panel back on the next frame.
    isMessageShowing = false;
    if (panelTutorialUi) panelTutorialUi->SetActive(false);
}

// True while a volley is being fired, while balls are still active, or while a mouse button or
// finger is down, so hints don't appear in the middle of an action.
bool TutorialController::IsBusy() const {
    if (ShootHandler::instance && ShootHandler::instance->IsShootingSequentially) return true;
    if (BallsController::instance && BallsController::instance->HasActiveBalls()) return true;
    return Engine::Input::GetMouseButton(0) || Engine::Input::TouchCount() > 0;
}

bool TutorialController::IsAiming() const { return Arrow::instance && Arrow::instance->isShowing; }

void TutorialController::SetPanel(bool shown) {
    // Update calls this every frame, so the state is changed only when it differs.
    if (panelTutorialUi && panelTutorialUi->ActiveSelf() != shown) panelTutorialUi->SetActive(shown);
}

void TutorialController::Update() {
    if (!isMessageShowing) return;
    const int step = Step();
    if (step < 0) return;
    const bool aiming = IsAiming();
    const bool handShown = hand && hand->IsShown();
    // In the first two steps the hand and the panel give way to the player's aim and return if the
    // aim is dropped.
    if (step <= 1) {
        SetPanel(!aiming);
        if (hand) {
            if (aiming && handShown) hand->Hide();
            else if (!aiming && !handShown) hand->PlayAnim(1);
        }
        // The test for step 0 makes this happen once; Step writes the preferences and sends
        // events, which must not repeat on every frame of aiming.
        if (aiming && step == 0) Step(1);
    } else if (step == 2) {
        SetPanel(!aiming);
    } else if (step <= 4) {
        // Steps 3 and 4 show the panel only while the hand has something to track and nothing is
        // in play.
        SetPanel(!aiming && !IsBusy() && hand && hand->Tracking());
    } else {
        // From step 5 on, the hand and the panel share one condition, so both disappear during a
        // shot and come back together.
        const bool shown = !aiming && !IsBusy();
        SetPanel(shown);
        if (hand) {
            if (!shown && handShown) hand->Hide();
            else if (shown && !handShown) hand->PlayAnim(1);
        }
    }
}

// Shooting closes the messages of steps 1 and 2 but leaves the step number alone; step 1 also
// hides its hand.
void TutorialController::OnShoot() {
    const int step = Step();
    if (step == 1) {
        if (hand) hand->Hide();
        HideMessage();
    } else if (step == 2) {
        HideMessage();
    }
}

void TutorialController::StepDangerBlock() {
    Scripts::Brick* danger = hand ? hand->FindDangerousBlock() : nullptr;
    if (danger && danger->transform().Position().y < POS_BLOCK_DANGER) {
        // Replaces any earlier list. It must be filled before the routines start, since both work
        // from it.
        blocksToCheck.emplace();
        for (Scripts::Brick* brick : hand->FindDangerousBlocks()) blocksToCheck->push_back(brick);
        StartRoutine(StepDanderBlockRoutine());
        StartRoutine(WaitTutorialEnd());
        ShowMessage(4);
        Step(Step() + 1);
        return;
    }
    Engine::Transform* target = hand ? hand->Tracking() : nullptr;
    // With no brick low enough, the message stays only as long as the hand tracks an active
    // object.
    if (!target || !target->gameObject().ActiveInHierarchy()) HideMessage();
}

// Skips handles whose brick is gone and returns null if none is left. On equal life the earlier
// one wins: lives 3, 8, 8 give the first 8.
Scripts::Brick* TutorialController::StrongestToCheck() const {
    Scripts::Brick* best = nullptr;
    if (!blocksToCheck) return nullptr;
    for (const auto& handle : *blocksToCheck)
        if (Scripts::Brick* brick = handle.Get(); brick && (!best || brick->Life() > best->Life())) best = brick;
    return best;
}

// Points the hand in turn at the strongest listed brick and at the bottom line, while dropping
// finished bricks from the list. The target is kept as a handle because the brick can be destroyed
// between frames.
Engine::Routine TutorialController::StepDanderBlockRoutine() {
    float timer = kDangerPointingInterval;
    bool pointingAtBricks = true;
    Engine::Handle<Scripts::Brick> target = StrongestToCheck();
    if (hand && target) hand->PlayPointing(&target->transform());
    const std::function<bool()> busy = [this] { return IsBusy(); };
    while (blocksToCheck && !blocksToCheck->empty()) {
        timer -= Engine::Time::DeltaTime();
        // Bricks destroyed without their life reaching 0 (with their row) leave the list too,
        // and the hand moves on to the next one.
        while (pointingAtBricks && (!target || target->Life() <= 0)) {
            // The target is removed even if its object still exists with life 0; otherwise it
            // could be chosen again and this inner loop might not end.
            std::erase_if(*blocksToCheck, [&](const Engine::Handle<Scripts::Brick>& h) { return !h || h == target; });
            if (blocksToCheck->empty()) {
                Step(Step() + 1);
                IsCompleted(true);
                if (hand) hand->Hide();
                HideMessage();
                co_return;
            }
            target = StrongestToCheck();
        }
        // The switch comes after 2 s of game time but waits until play is idle: undisturbed, the
        // hand shows the brick first, the line from about 2 s and the brick again from about 4 s.
        if (timer <= 0.0f) {
            co_await Engine::WaitWhile{busy};
            // WaitTutorialEnd may have finished the tutorial during the wait, and the hand must
            // not come back after that.
            if (IsCompleted()) co_return;
            timer = kDangerPointingInterval;
            pointingAtBricks = !pointingAtBricks;
            if (hand && !IsBusy()) {
                if (pointingAtBricks && target) hand->PlayPointing(&target->transform());
                else if (!pointingAtBricks) hand->PlayPointingBottomLine();
            }
        }
        co_await Engine::NextFrame{};
    }
    // Reached when the list was already empty at the loop test, for example if no brick was
    // collected; emptying it inside the loop returns earlier.
    IsCompleted(true);
}

// A brick counts as done when it is destroyed, inactive or at life 0. No list yet means not
// finished, whereas an existing but empty list means finished.
bool TutorialController::CheckTutorialFinish() const {
    if (!blocksToCheck) return false;
    return std::none_of(blocksToCheck->begin(), blocksToCheck->end(), [](const Engine::Handle<Scripts::Brick>& h) {
        const Scripts::Brick* brick = h.Get();
        return brick && brick->gameObject().ActiveInHierarchy() && brick->Life() > 0;
    });
}

Engine::Routine TutorialController::WaitTutorialEnd() {
    MorvaneEventTracker::CustomEvent("tutorial_start");
    // Holds the ad timer during the danger step; the matching call below releases it, so the two
    // must stay paired.
    SetTimerPaused(true);
    for (;;) {
        // Yields before each check, so the list is tested once per frame and the loop doesn't
        // block the game.
        co_await Engine::NextFrame{};
        if (!CheckTutorialFinish()) continue;
        Step(Step() + 1);
        IsCompleted(true);
        if (hand) hand->Hide();
        HideMessage();
        SetTimerPaused(false);
        MorvaneEventTracker::CustomEvent("tutorial_end");
        co_return;
    }
}

}  // namespace Ricolith
