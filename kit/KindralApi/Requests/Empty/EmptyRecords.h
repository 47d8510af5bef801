/*
 * Records for calls that send no query and whose JSON answer has no fields to read.
 */
#pragma once

#include "kit/KindralApi/Requests/QueryRecord.h"
#include "kit/KindralApi/Requests/ResponseRecord.h"

namespace KindralApi::Requests::Empty {

struct EmptyRequest {
    KINDRAL_NO_QUERY_PROPERTIES
};

struct EmptyResponse {
    KINDRAL_JSON_NO_FIELDS(EmptyResponse)
};

}  // namespace KindralApi::Requests::Empty
