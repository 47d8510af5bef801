#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ricolith {

// Bound to a button's click in the scene: opens urlToOpen with the platform's handler.
class OpenUrlButton final : public Engine::Component {
public:
    void OnClick();

    std::string urlToOpen;
};

}  // namespace Ricolith
