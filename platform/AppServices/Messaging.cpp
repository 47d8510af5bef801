/*
 * Holds one event for tokens and one for messages and delivers to both through the main thread
 * queue, never inside the calling function. The first token handler ever added triggers a
 * generated token. Handlers are looked up when the posted job runs, not when it is posted.
 */
#include "platform/AppServices/Messaging.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/MulticastEvent.h"

namespace Platform::AppServices {
namespace {

Engine::MulticastEvent<const TokenReceivedEventArgs&>& TokenEvent() {
    static Engine::MulticastEvent<const TokenReceivedEventArgs&> event;
    return event;
}

Engine::MulticastEvent<const MessageReceivedEventArgs&>& MessageEvent() {
    static Engine::MulticastEvent<const MessageReceivedEventArgs&> event;
    return event;
}

bool tokenSent = false;

std::string InstallationToken() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    std::string token = "desktop:";
    // Two digits per byte keep leading zeros (10 gives "0a"), so the token is always 8 + 64 = 72
    // characters long.
    for (int i = 0; i < 32; ++i) token += fmt::format("{:02x}", byte(device));
    return token;
}

}  // namespace

void Messaging::AddTokenReceived(TokenHandler handler) {
    TokenEvent().Add(std::move(handler));
    // The handler is added before the token is posted, so it is there to receive it. The flag is
    // never reset: a handler added after that delivery gets no token until DeliverToken is called
    // again.
    if (!tokenSent) {
        tokenSent = true;
        DeliverToken(InstallationToken());
    }
}

void Messaging::RemoveTokenReceived(const TokenHandler& handler) { TokenEvent().Remove(handler); }
void Messaging::AddMessageReceived(MessageHandler handler) { MessageEvent().Add(std::move(handler)); }
void Messaging::RemoveMessageReceived(const MessageHandler& handler) { MessageEvent().Remove(handler); }
std::size_t Messaging::TokenHandlerCount() { return TokenEvent().Count(); }
std::size_t Messaging::MessageHandlerCount() { return MessageEvent().Count(); }

void Messaging::DeliverToken(std::string token) {
    Engine::MainThreadQueue::Post([token = std::move(token)] { TokenEvent().Invoke(TokenReceivedEventArgs{token}); });
}

void Messaging::DeliverMessage(Message message) {
    Engine::MainThreadQueue::Post(
        [message = std::move(message)] { MessageEvent().Invoke(MessageReceivedEventArgs{message}); });
}

}  // namespace Platform::AppServices
