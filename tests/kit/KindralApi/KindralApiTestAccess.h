#pragma once

#include "kit/KindralApi/KindralApi.h"

namespace KindralApi {

// Ends the client of one test: the process keeps no service between tests.
struct KindralApiTestAccess {
    static void Destroy() {
        KindralApi* api = KindralApi::instance();
        if (!api) return;
        api->Dispose();
        delete api;
    }
};

}  // namespace KindralApi
