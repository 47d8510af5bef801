#pragma once

#include <memory>

#include "engine/store/IReviewClient.h"

namespace Engine {

// The process's review client: the desktop one unless a test or platform sets another.
class StoreReview {
public:
    static IReviewClient& Client();
    static void SetClient(std::unique_ptr<IReviewClient> client);
};

}  // namespace Engine
