#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace OvKit {

// One line of the partners' links; a click opens the line when it is an https address.
class GdprLinkButton final : public Engine::Component {
public:
    bool isLink = true;
    Engine::Handle<Engine::Text> t;

    void Initilize(const std::string& text);
    void OnClick();
};

}  // namespace OvKit
