#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace Engine {
class Dropdown;
}

namespace OvLocalization {

// A dropdown of the enabled languages (by their own names); picking one selects it.
class LanguageChangerDropdown final : public Engine::Component {
public:
    void OnChanged(int id);

    Engine::Dropdown* _d = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
    Engine::ScopedConnection changes_;
};

}  // namespace OvLocalization
