#include "kit/KindralApi/StatusResponse.h"

namespace KindralApi {

// Built on first use and shared, so callers may keep the reference.
const StatusResponse& StatusResponse::Empty() {
    static const StatusResponse empty;
    return empty;
}

}  // namespace KindralApi
