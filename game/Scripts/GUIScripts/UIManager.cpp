/*
 * Moves each screen between a map of shown screens, a stack of always-on-top ones and a map of
 * hidden ones, keyed by exact class. The Show template looks for a hidden instance first, builds
 * one from the pool if there is none, and passes it to InitEntity, which registers and activates
 * it. HideEntity does the reverse. Both paths end in UpdateTimeScale, which reads the containers,
 * so they must be updated before it runs.
 */
#include "game/Scripts/GUIScripts/UIManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/NoInternet/NoInternetGUI.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/Tutorial/TutorialGUI.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

void UIManager::OnEnable() {
    if (_gameOver) gameOver_ = _gameOver->Connect(Engine::Action::Bind<&UIManager::OnGameOver>(this));
}

void UIManager::OnDisable() { gameOver_.Disconnect(); }

// The game stands at time scale 0 from here until the menu is hidden.
void UIManager::Start() { Show<MainMenuGUI>(false); }

bool UIManager::IsActive(std::type_index type) const {
    return _activeEntities.count(type) > 0 || FindTop(type) != nullptr;
}

UIEntity* UIManager::FindTop(std::type_index type) const {
    for (UIEntity* e : _topStack)
        if (std::type_index(typeid(*e)) == type) return e;
    return nullptr;
}

UIEntity* UIManager::TakeInactive(std::type_index type) {
    auto it = _inactiveEntities.find(type);
    if (it == _inactiveEntities.end()) return nullptr;
    UIEntity* e = it->second;
    // The entry goes before the screen is registered as shown, so a screen is never listed as both
    // hidden and shown.
    _inactiveEntities.erase(it);
    return e;
}

UIEntity* UIManager::Build(std::type_index type) {
    if (!_uiEntityPool) return nullptr;
    Engine::Transform* parent = _gameplayCanvas ? &_gameplayCanvas->transform() : nullptr;
    for (const UIEntityTemplate& t : _uiEntityPool->Pool()) {
        if (t.screenType != type || !t.build) continue;
        UIEntity& entity = t.build(parent);
        // Inactive until InitEntity has placed, initialised and registered it.
        entity.gameObject().SetActive(false);
        return &entity;
    }
    return nullptr;
}

void UIManager::SetEntityTransformProperties(Engine::Transform& t) {
    if (_gameplayCanvas) t.SetParent(&_gameplayCanvas->transform(), false);
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&t)) {
        // Anchors at the parent's opposite corners with zero offsets make the screen fill the
        // canvas.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

void UIManager::InitEntity(UIEntity& entity, bool alwaysOnTop) {
    Engine::Transform& t = entity.transform();
    SetEntityTransformProperties(t);
    entity.Init(this);
    if (alwaysOnTop) {
        _topStack.push_back(&entity);
        t.SetAsLastSibling();
    } else {
        _activeEntities[typeid(entity)] = &entity;
        if (!_topStack.empty()) t.SetSiblingIndex(_topStack.back()->transform().GetSiblingIndex());
        else t.SetAsLastSibling();
    }
    // Registered before activation, so the enable hook may itself hide this screen.
    entity.gameObject().SetActive(true);
}

bool UIManager::HideEntity(std::type_index type) {
    UIEntity* entity = nullptr;
    if (auto it = _activeEntities.find(type); it != _activeEntities.end()) {
        entity = it->second;
        _activeEntities.erase(it);
    } else {
        for (auto it2 = _topStack.rbegin(); it2 != _topStack.rend(); ++it2) {
            if (std::type_index(typeid(**it2)) != type) continue;
            entity = *it2;
            // A reverse iterator's base is one element further on: for index 1 of 3, base() points
            // at index 2, and std::next(it2).base() at index 1, the one to erase.
            _topStack.erase(std::next(it2).base());
            break;
        }
        if (!entity) return false;
    }
    entity->gameObject().SetActive(false);
    _inactiveEntities[type] = entity;
    return true;
}

void UIManager::UpdateTimeScale() {
    // Recomputed from all four screens, so hiding pause while no-internet is still shown keeps the
    // scale at 0.
    const bool stopped = IsEntityActive<MainMenuGUI>() || IsEntityActive<PauseGUI>() || IsEntityActive<TutorialGUI>() ||
                         IsEntityActive<NoInternetGUI>();
    Engine::Time::SetTimeScale(stopped ? 0.0f : 1.0f);
}

void UIManager::OnGameOver() {
    const AdNetworksManager* ads = AdNetworksManager::instance();
    // With a video ready the in-game screen stays shown beneath the offer; otherwise it is
    // replaced by the game-over screen.
    if (ads && ads->RewardedVideoLoaded()) {
        Show<OneMoreChanceGUI>(false);
        return;
    }
    Hide<InGameGUI>();
    Show<GameOverGUI>(false);
}

}  // namespace Ricolith
