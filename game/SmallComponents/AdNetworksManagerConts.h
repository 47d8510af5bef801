#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Has no effect; scenes carry it.
class AdNetworksManagerConts final : public Engine::Component {};

}  // namespace Ricolith
