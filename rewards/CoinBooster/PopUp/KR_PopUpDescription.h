#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Kindral {

// The offer's text with the booster's length in whole minutes (rounded down).
class KR_PopUpDescription final : public Engine::Component {
public:
    void SetDescription(int minutes);

    // Scene data. {0}: the minutes.
    std::string _descriptionFormat = "BOOST YOUR EARNINGS\nFOR {0} MINUTES";
    Engine::Text* _descriptionText = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace Kindral
