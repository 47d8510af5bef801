#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/UIEntity.h"
#include "game/Scripts/GUIScripts/UIEntityPool.h"

namespace Engine {
class Canvas;
class Transform;
}  // namespace Engine

namespace Ricolith {

// Shows and hides the game's screens, addressed by class; at most one instance per class.
// A screen is made from its template at its first show, kept when hidden and shown again
// later. After every show and hide the engine's time scale is written outright: 0 while the
// main menu, pause, how-to-play or no-internet screen is shown, else 1. Screens are children of
// the canvas and end with the scene; the manager never destroys them.
class UIManager final : public Engine::Component {
public:
    // Nullptr when no template carries T. A screen already shown is returned unchanged.
    template <class T>
    T* Show(bool alwaysOnTop = false);
    template <class T>
    void Hide();
    template <class T>
    bool IsEntityActive() const {
        return IsActive(typeid(T));
    }
    // A new inactive screen of class T from the first matching template, or nullptr.
    template <class T>
    T* GetEntity();

    void InitEntity(UIEntity& entity, bool alwaysOnTop);
    void SetEntityTransformProperties(Engine::Transform& entityTransform);
    void UpdateTimeScale();
    void OnGameOver();

    // Scene data.
    GameEvent* _gameOver = nullptr;
    UIEntityPool* _uiEntityPool = nullptr;
    Engine::Canvas* _gameplayCanvas = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool IsActive(std::type_index type) const;
    UIEntity* FindTop(std::type_index type) const;
    UIEntity* TakeInactive(std::type_index type);
    UIEntity* Build(std::type_index type);
    bool HideEntity(std::type_index type);

    std::map<std::type_index, UIEntity*> _activeEntities;
    std::map<std::type_index, UIEntity*> _inactiveEntities;
    // Last = topmost.
    std::vector<UIEntity*> _topStack;
    Engine::ScopedConnection gameOver_;
};

template <class T>
T* UIManager::GetEntity() {
    return static_cast<T*>(Build(typeid(T)));
}

template <class T>
T* UIManager::Show(bool alwaysOnTop) {
    const std::type_index type = typeid(T);
    if (auto it = _activeEntities.find(type); it != _activeEntities.end()) {
        Engine::Log::Warning("UIEntity {} is already active and showing.", Engine::TypeNameOf<T>());
        return static_cast<T*>(it->second);
    }
    if (UIEntity* top = FindTop(type)) {
        Engine::Log::Warning("UIEntity {} is already active and showing as always-on-top.", Engine::TypeNameOf<T>());
        return static_cast<T*>(top);
    }
    UIEntity* entity = TakeInactive(type);
    if (!entity) entity = GetEntity<T>();
    if (!entity) {
        Engine::Log::Error("Failed to show UIEntity {}. Entity not found in the pool.", Engine::TypeNameOf<T>());
        return nullptr;
    }
    InitEntity(*entity, alwaysOnTop);
    UpdateTimeScale();
    return static_cast<T*>(entity);
}

template <class T>
void UIManager::Hide() {
    if (!HideEntity(typeid(T))) {
        Engine::Log::Warning("UIEntity {} is not showing or does not exist.", Engine::TypeNameOf<T>());
        return;
    }
    UpdateTimeScale();
}

}  // namespace Ricolith
