#include "kit/UserIdController/UserIdController.h"

namespace OvKit {

bool UserIdController::IsAdsAllowedByUserid() const {
    return userId_.find_first_not_of(" \t\r\n\v\f") != std::string::npos;
}

}  // namespace OvKit
