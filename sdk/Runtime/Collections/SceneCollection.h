/*
 * Names the collection of scene descriptions, each held by shared pointer, so ownership is shared.
 */
#pragma once

#include <memory>

#include "sdk/Runtime/Collections/Collection.h"
#include "sdk/Runtime/Variables/SceneInfo.h"

namespace MorvaneSDK::Collections {

class SceneCollection : public Collection<std::shared_ptr<MorvaneSDK::Variables::SceneInfo>> {};

}  // namespace MorvaneSDK::Collections
