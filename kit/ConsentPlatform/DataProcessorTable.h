#pragma once

#include <string>
#include <vector>

#include "platform/ConsentManagement/ConsentRecords.h"

namespace OvKit {

// One known data processor: whether it is advertising, and how its name is recognised.
struct DataProvider {
    // The name as the consent platform shows it.
    std::string name;
    // The platform's template id.
    std::string templateId;
    bool isAds = false;
    // A lower-case fragment for loose matching of names.
    std::string partname;
};

// The data processors the consent rules know, in the order that decides loose matching, and the
// row every other service gets (advertising).
class DataProcessorTable {
public:
    static const std::vector<DataProvider>& dataProviders();
    static const DataProvider& defaultProviderAds();
    // Words that mark an unknown name as advertising in the log; they do not change the row.
    static const std::vector<std::string>& possibleAdsPartnames();

    // The row of a stored consent: by exact name, else by template id, else by the first fragment
    // its lower-case name contains (logged as a warning), else the default row (logged as a
    // warning when the name looks like advertising, else as not found).
    static const DataProvider& GetDataProvider(const Platform::ConsentManagement::ServiceConsent& consent);

    static std::string Lower(const std::string& text);
};

}  // namespace OvKit
