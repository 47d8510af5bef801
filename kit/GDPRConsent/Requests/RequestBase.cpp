/*
 * Gives the requirement requests their network test, the wait for a network and a strict reader
 * for one bool in a JSON answer.
 */
#include "kit/GDPRConsent/Requests/RequestBase.h"

#include "engine/json/Json.h"
#include "engine/net/Network.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {

bool RequestBase::isInternetConnectionAvailable() { return Engine::Network::IsReachable(); }

// The text is validated first, so parse meets only valid JSON. The member must be a real bool: for
// key k, {"k":1} and {"k":"true"} both give nothing.
std::optional<bool> RequestBase::ReadBoolMember(const std::string& body, const char* key) {
    if (!Engine::Json::accept(body)) return std::nullopt;
    const Engine::Json json = Engine::Json::parse(body);
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find(key);
    if (it == json.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

void RequestBase::WaitInternetConnection(std::function<void()> a) {
    Coroutines::StartCoroutine(_WaitInternetConnection(shared_from_this(), std::move(a)));
}

// Static, with self passed by value: the coroutine keeps its own reference, so the request lives
// through each wait. If a network is already there, the loop is skipped.
Engine::Routine RequestBase::_WaitInternetConnection(std::shared_ptr<RequestBase> self, std::function<void()> a) {
    self->Log("Start waiting for internet connection", false, false);
    while (!isInternetConnectionAvailable()) {
        self->Log("Check internet connection...", false, false);
        co_await Engine::WaitForSeconds{WAIT_SECONDS, Engine::Clock::Game};
    }
    self->Log("Internet connection wait - OK!", false, false);
    if (a) a();
}

void RequestBase::Log(const std::string& msg, bool isForced, bool isPrivate) {
    OvLogger::Log("[Request]:" + msg, isPrivate, isForced);
}

}  // namespace OvKit
