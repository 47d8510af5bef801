#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// The base of the number counters shown on screens; the holding screen calls Init during its
// one-time set-up.
class CurrencyView : public Engine::Component {
public:
    virtual void Init() = 0;
};

}  // namespace Ricolith
