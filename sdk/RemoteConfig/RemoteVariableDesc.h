#pragma once

#include <string>

#include "sdk/Runtime/Variables/BoolVariable.h"
#include "sdk/Runtime/Variables/FloatVariable.h"
#include "sdk/Runtime/Variables/IntVariable.h"
#include "sdk/Runtime/Variables/StringVariable.h"

namespace MorvaneSDK::RemoteConfig {

// One entry of the remote game-config asset: a remote key and, in the subclasses, the value
// asset it fills.
class RemoteVariableDesc {
public:
    virtual ~RemoteVariableDesc() = default;
    const std::string& Name() const { return name; }

    std::string name;
};

// Asset data; the variable is not owned (assets live for the process).
template <class TVariable>
class RemoteVariableDescOf : public RemoteVariableDesc {
public:
    TVariable* Variable() const { return variable; }

    TVariable* variable = nullptr;
};

class RemoteBooleanVariableDesc final : public RemoteVariableDescOf<Variables::BoolVariable> {};
class IntRemoteVariableDesc final : public RemoteVariableDescOf<Variables::IntVariable> {};
class StringRemoteVariableDesc final : public RemoteVariableDescOf<Variables::StringVariable> {};
class FloatRemoteVariableDesc final : public RemoteVariableDescOf<Variables::FloatVariable> {};

}  // namespace MorvaneSDK::RemoteConfig
