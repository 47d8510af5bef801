#pragma once

#include <string>

namespace OvKit {

// Store-page addresses on the hosts of StoreLinksSettings.
class StoreLinks {
public:
    // "https://<store host>/store/apps/details?id=" + packageId.
    static std::string AppPage(const std::string& packageId);
    // "https://<other store host>/app/id<appStoreId>?action=write-review".
    static std::string WriteReviewPage(const std::string& appStoreId);
};

}  // namespace OvKit
