#pragma once

#include <string>

namespace Engine {

// A component that takes text messages addressed to its object by method name, the way native
// plug-ins answer: `method` names one of its handlers, `argument` is handed to it. Returns false
// when it has no handler of that name.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual bool ReceiveMessage(const std::string& method, const std::string& argument) = 0;
};

// Delivers a message now, on the main thread, to every receiver component of the first active
// object named objectName (in creation order). False, with a warning that names the object and
// the method but never the argument (it may carry an identifier), when there is no such object
// or none of its components takes the method. A handler that throws is logged and the others
// still get the message.
bool SendMessage(const std::string& objectName, const std::string& method, const std::string& argument);

}  // namespace Engine
