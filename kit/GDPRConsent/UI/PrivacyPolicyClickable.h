#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace OvKit {

// Opens the maker's privacy-policy page when its button is clicked.
class PrivacyPolicyClickable final : public Engine::Component {
public:
    // The page: the privacy-policy host (a setting) + "/privacy-policy".
    static std::string OPEN_URL();
    Engine::Handle<Engine::Button> _btn;

protected:
    void Awake() override;
};

}  // namespace OvKit
