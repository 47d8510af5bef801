#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rewards/Experiments/Data/EndPointSource.h"
#include "rewards/Experiments/Data/KAuthRUser.h"
#include "rewards/Experiments/Data/KRUrl.h"

namespace Kindral::Experimentes {

// What one experiment request sends: its URL, any extra headers and any body.
class KR_RequestParameters {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Throws as KRUrl does for a source outside the three.
    KR_RequestParameters(std::string userId, std::string endPoint, EndPointSource endPointSource = EndPointSource::FromFirebase);

    const KAuthRUser& AuthUser() const { return KAuthRUser::DefaultUser(); }
    // DataPost holds more than white space.
    bool IsPost() const;
    // The UTF-8 bytes of DataPost.
    std::vector<std::uint8_t> DataPostBytes() const;
    // The user masked; the URL is not part of it.
    std::string ToString() const;

    KRUrl Url;
    // Sent in this order; none unless a caller sets them.
    std::optional<Headers> RequestHeaders;
    std::optional<std::string> DataPost;
    std::optional<std::string> PostContentType;
};

}  // namespace Kindral::Experimentes
