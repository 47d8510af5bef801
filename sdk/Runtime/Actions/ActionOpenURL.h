#pragma once

#include <string>

#include "engine/core/Component.h"

namespace MorvaneSDK::Actions {

class ActionOpenURL : public Engine::Component {
public:
    // Opens url with the platform's opener.
    void Do();

    std::string url;
};

}  // namespace MorvaneSDK::Actions
