/*
 * Gives review error codes printable names; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "engine/store/ReviewOperations.h"

namespace Engine {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::ErrorOperationFailed: return "ErrorOperationFailed";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace Engine
