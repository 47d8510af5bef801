#pragma once

#include <optional>

#include "engine/routines/Routine.h"
#include "engine/store/ReviewOperations.h"

namespace OvKit {

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// Starts the store's in-app review flow: a ticket request, then the launch with it. Nothing
// waits for or reads the player's rating.
class InappReviewsController {
    friend struct OvKit::KitStateAccess;

public:
    static void Show();

private:
    static Engine::Routine RequestReview();
    static Engine::Routine LaunchReview();
    static inline std::optional<Engine::ReviewTicket> _playReviewInfo;
};

}  // namespace OvKit
