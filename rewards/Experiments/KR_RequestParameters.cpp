/*
 * Holds what an experiment request sends and answers questions about its body. The constructor
 * builds the URL at once, while headers and body are set by the caller afterwards; IsPost then
 * decides between GET and POST.
 */
#include "rewards/Experiments/KR_RequestParameters.h"

#include <algorithm>
#include <cctype>

namespace Kindral::Experimentes {

KR_RequestParameters::KR_RequestParameters(std::string userId, std::string endPoint, EndPointSource endPointSource)
    : Url(std::move(userId), std::move(endPoint), endPointSource) {}

bool KR_RequestParameters::IsPost() const {
    // A body of white space alone, such as " \n", still makes a GET. The character is taken as
    // unsigned because std::isspace is undefined for negative values.
    return DataPost && std::any_of(DataPost->begin(), DataPost->end(), [](unsigned char c) { return !std::isspace(c); });
}

std::vector<std::uint8_t> KR_RequestParameters::DataPostBytes() const {
    if (!DataPost) return {};
    return std::vector<std::uint8_t>(DataPost->begin(), DataPost->end());
}

std::string KR_RequestParameters::ToString() const {
    std::string text = "User: " + AuthUser().ToString() + ", DataPost: " + DataPost.value_or("") +
                       ", PostContentType: " + PostContentType.value_or("") + ", IsPost: " + (IsPost() ? "True" : "False") +
                       "\nHeaders: ";
    // Unset headers print "None", while a set but empty list prints nothing after "Headers: ".
    if (!RequestHeaders) return text + "None";
    for (std::size_t i = 0; i < RequestHeaders->size(); ++i) {
        if (i > 0) text += ", ";
        text += (*RequestHeaders)[i].first + ": " + (*RequestHeaders)[i].second;
    }
    return text;
}

}  // namespace Kindral::Experimentes
