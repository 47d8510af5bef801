/*
 * Turns three optional answers into a four-character string in which position alone carries the
 * meaning, so argument order matters: true, false and an empty optional give "1YN-".
 */
#include "platform/ConsentManagement/UsPrivacyString.h"

namespace Platform::ConsentManagement {
namespace {
char Flag(std::optional<bool> value) { return value ? (*value ? 'Y' : 'N') : '-'; }
}  // namespace

std::string UsPrivacyString::Build(std::optional<bool> noticeGiven, std::optional<bool> optedOut,
                                   std::optional<bool> lspaCovered) {
    return std::string{'1', Flag(noticeGiven), Flag(optedOut), Flag(lspaCovered)};
}

}  // namespace Platform::ConsentManagement
