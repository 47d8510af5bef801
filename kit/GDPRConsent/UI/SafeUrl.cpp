/*
 * Open asks IsHttps first and passes the address to the system only when every check there holds.
 */
#include "kit/GDPRConsent/UI/SafeUrl.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace OvKit {

bool SafeUrl::IsHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    // A host must follow, and nothing may break the address out of a single argument.
    const char first = url[scheme.size()];
    if (first == '/' || first == '?' || first == '#') return false;
    // Spaces and control characters fail anywhere in the address; bytes from 0x80 up pass.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool SafeUrl::Open(const std::string& url) {
    if (!IsHttps(url)) {
        Engine::Log::Warning("###UserConsent: not an https address; it is not opened");
        return false;
    }
    Engine::Application::OpenURL(url);
    return true;
}

}  // namespace OvKit
