/*
 * Keeps the process's one review client in a function-local static, filling it with the desktop
 * client whenever Client finds it empty, so setting null restores the desktop one.
 */
#include "engine/store/StoreReview.h"

#include "engine/store/DesktopReviewClient.h"

namespace Engine {
namespace {
std::unique_ptr<IReviewClient>& Slot() {
    static std::unique_ptr<IReviewClient> client;
    return client;
}
}  // namespace

IReviewClient& StoreReview::Client() {
    if (!Slot()) Slot() = std::make_unique<DesktopReviewClient>();
    return *Slot();
}

// Replacing the client destroys the previous one, so a reference taken from Client must not be
// held across this call.
void StoreReview::SetClient(std::unique_ptr<IReviewClient> client) { Slot() = std::move(client); }

}  // namespace Engine
