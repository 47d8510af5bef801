#pragma once

#include "engine/core/Component.h"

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
    void OnDestroy() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace OvLocalization
