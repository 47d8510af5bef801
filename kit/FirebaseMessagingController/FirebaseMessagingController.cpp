/*
 * Connects two logging handlers to the push-messaging events for as long as the controller lives.
 * Start queues the subscription until the SDK is ready, and OnDestroy takes it back. isSubscribed
 * pairs the two, so repeated calls in either direction change nothing.
 */
#include "kit/FirebaseMessagingController/FirebaseMessagingController.h"

#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::FirebaseServices {

using Platform::AppServices::Messaging;

void FirebaseMessagingController::Start() {
    SingletonMonoless::Start();
    FirebaseInitializer::ExecuteOnReady([this] { SubscribeEvents(); });
}

void FirebaseMessagingController::OnDestroy() {
    SingletonMonoless::OnDestroy();
    // The handlers are bound to this object, so they must not stay registered after it is
    // destroyed.
    UnsubscribeEvents();
}

// Adding and removing both build the delegate here, so the removal names the same object and
// method as the registration.
Messaging::TokenHandler FirebaseMessagingController::TokenHandler() {
    return Messaging::TokenHandler::Bind<&FirebaseMessagingController::OnTokenReceived>(this);
}

Messaging::MessageHandler FirebaseMessagingController::MessageHandler() {
    return Messaging::MessageHandler::Bind<&FirebaseMessagingController::OnMessageReceived>(this);
}

void FirebaseMessagingController::SubscribeEvents() {
    if (isSubscribed) return;
    Messaging::AddTokenReceived(TokenHandler());
    Messaging::AddMessageReceived(MessageHandler());
    isSubscribed = true;
}

void FirebaseMessagingController::UnsubscribeEvents() {
    // Covers destruction before the SDK was ready, when nothing has been registered.
    if (!isSubscribed) return;
    Messaging::RemoveTokenReceived(TokenHandler());
    Messaging::RemoveMessageReceived(MessageHandler());
    isSubscribed = false;
}

// The argument is left unnamed, which keeps the token itself out of the log text.
void FirebaseMessagingController::OnTokenReceived(const Platform::AppServices::TokenReceivedEventArgs&) {
    OvLogger::Log("[Firebase]: Received Registration Token: ");
}

void FirebaseMessagingController::OnMessageReceived(const Platform::AppServices::MessageReceivedEventArgs& e) {
    OvLogger::Log("[Firebase]: Recieved From: " + e.message.From + " Message ID: " + e.message.MessageId);
}

}  // namespace OvKit::FirebaseServices
