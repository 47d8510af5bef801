#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace OvKit {

// A text that opens itself as an address (https only) when clicked.
class GdprClickableLink final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> t;
    // Bound in the scene.
    void OnClick();

protected:
    void Awake() override;
};

}  // namespace OvKit
