#pragma once

namespace MorvaneSDK::Attributes {

// An editor marker for records shown on several lines; it has no behaviour at run time.
struct MultiLine {};

}  // namespace MorvaneSDK::Attributes
