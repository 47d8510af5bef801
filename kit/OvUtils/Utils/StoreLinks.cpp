/*
 * Joins hosts read from the settings at call time with fixed paths and the caller's id, which is
 * appended without URL encoding.
 */
#include "kit/OvUtils/Utils/StoreLinks.h"

#include "kit/OvUtils/Utils/StoreLinksSettings.h"

namespace OvKit {

std::string StoreLinks::AppPage(const std::string& packageId) {
    return "https://" + StoreLinksSettings::i().storeWebHost + "/store/apps/details?id=" + packageId;
}

std::string StoreLinks::WriteReviewPage(const std::string& appStoreId) {
    return "https://" + StoreLinksSettings::i().appStoreWebHost + "/app/id" + appStoreId + "?action=write-review";
}

}  // namespace OvKit
