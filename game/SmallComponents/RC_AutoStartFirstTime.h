#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// The raw preference "FirstTimePlayVelloray": 0 until the first play was counted.
class RC_AutoStartFirstTime final : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "FirstTimePlayVelloray";

    static int TimePlayed();
    static bool FirstTimePlayed() { return TimePlayed() == 0; }
    // Waits delay seconds of game time, then counts the first play.
    Engine::Routine Wait(float delay);
};

}  // namespace Ricolith
