/*
 * Supplies the user name and password that platform requests send as Basic authorisation.
 * DefaultUser decodes the pair from the settings on first use and keeps it, and GetSvcCredentials
 * turns a pair into the text that follows "Basic " in the header.
 */
#include "rewards/Experiments/Data/KAuthRUser.h"

#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"

namespace Kindral::Experimentes {

KAuthRUser KAuthRUser::CreateUser(std::string username, std::string password) {
    KAuthRUser user;
    user.Username = std::move(username);
    user.Password = std::move(password);
    return user;
}

KAuthRUser KAuthRUser::CreateDefaultUser() {
    const auto& settings = OvKit::OvNetworkingSettings::i();
    auto name = OvKit::CryptographyHelper::UselessDecode(settings.authNameE);
    auto pass = OvKit::CryptographyHelper::UselessDecode(settings.authPassE);
    // Both halves must decode: one alone gives the empty user, for which
    // KRWebRequest::SetRequestUser adds no header.
    if (!name || !pass) {
        Engine::Log::Warning("KAuthRUser: the platform credentials in the settings cannot be read; requests go without them");
        return {};
    }
    return CreateUser(std::move(name).Value(), std::move(pass).Value());
}

const KAuthRUser& KAuthRUser::DefaultUser() {
    // The pair stays as first decoded until the process ends, the empty one after a failed decode
    // included.
    static const KAuthRUser user = CreateDefaultUser();
    return user;
}

std::string KAuthRUser::GetSvcCredentials() const {
    // User name "ab" with password "cd" joins to "ab:cd" and encodes to "YWI6Y2Q=".
    return Engine::Base64::Encode(OvKit::CryptographyHelper::AsciiBytes(Username + ":" + Password));
}

std::string KAuthRUser::ToString() const { return "User = ***, Passw = ***"; }

}  // namespace Kindral::Experimentes
