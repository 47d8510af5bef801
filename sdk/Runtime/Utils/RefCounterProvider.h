#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Delegate.h"
#include "sdk/Runtime/Utils/RefCounter.h"

namespace MorvaneSDK::Utils {

// A RefCounter in a data asset, so that several components share one. Every operation forwards
// to the counter, which is run-time state only.
class RefCounterProvider : public Engine::Asset {
public:
    bool NotEmpty() const { return counter.NotEmpty(); }
    bool IsEmpty() const { return counter.IsEmpty(); }
    void Apply(const std::string& owner, bool acquire) { counter.Apply(owner, acquire); }
    void AddListener(const Engine::Action& callback) { counter.AddListener(callback); }
    void RemoveListener(const Engine::Action& callback) { counter.RemoveListener(callback); }
    void Acquire(const std::string& owner) { counter.Acquire(owner); }
    void Release(const std::string& owner) { counter.Release(owner); }
    void ResetReferences() { counter.ResetReferences(); }

private:
    RefCounter counter;
};

}  // namespace MorvaneSDK::Utils
