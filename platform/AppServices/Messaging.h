#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/Delegate.h"

namespace Platform::AppServices {

struct Message {
    std::string From;
    std::string MessageId;
    std::map<std::string, std::string> Data;
};

struct TokenReceivedEventArgs {
    // A push registration token: never log it in the clear.
    std::string Token;
};

struct MessageReceivedEventArgs {
    Message message;
};

// The SDK's push messaging. Handlers run on the main thread, at least a frame after the event.
// The desktop SDK hands the installation's registration token to the token handlers once, on the
// frame after the first one is added; messages arrive only through DeliverMessage.
class Messaging {
public:
    using TokenHandler = Engine::Delegate<void(const TokenReceivedEventArgs&)>;
    using MessageHandler = Engine::Delegate<void(const MessageReceivedEventArgs&)>;

    // Duplicates are kept; a removal takes out the last equal handler.
    static void AddTokenReceived(TokenHandler handler);
    static void RemoveTokenReceived(const TokenHandler& handler);
    static void AddMessageReceived(MessageHandler handler);
    static void RemoveMessageReceived(const MessageHandler& handler);
    static std::size_t TokenHandlerCount();
    static std::size_t MessageHandlerCount();

    // Test hooks: the event reaches the handlers on the next frame.
    static void DeliverToken(std::string token);
    static void DeliverMessage(Message message);
};

}  // namespace Platform::AppServices
