#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "sdk/Runtime/Utils/InPlaceList.h"

namespace MorvaneSDK::Utils {

// Counts named holds on a shared resource and calls its listeners whenever the count passes
// between empty and non-empty (either way; a listener reads IsEmpty to tell which). The same
// owner may hold several times; the same listener may be added several times. Listeners are
// called from the last added to the first; one that removes listeners meanwhile keeps the walk
// correct (see InPlaceList). Main thread only.
class RefCounter {
public:
    void Acquire(const std::string& owner);
    // Removes one hold of owner; an owner holding nothing is logged and changes nothing.
    void Release(const std::string& owner);
    void Apply(const std::string& owner, bool acquire);

    void AddListener(const Engine::Action& callback) { _actions.Append(callback); }
    // Removes the first equal listener, if any.
    void RemoveListener(const Engine::Action& callback) { _actions.RemoveFirst(callback); }

    // Drops every hold without notifying.
    void ResetReferences();

    bool NotEmpty() const { return !references.empty(); }
    bool IsEmpty() const { return references.empty(); }
    const std::vector<std::string>& References() const { return references; }

protected:
    Utils::InPlaceList<Engine::Action> _actions;

private:
    int CountOf(const std::string& owner) const;
    void Notify();

    std::vector<std::string> references;  // one entry per hold, in acquisition order
};

}  // namespace MorvaneSDK::Utils
