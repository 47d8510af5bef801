/*
 * Converts RSA key numbers to XML text and back. One table, Elements, ties each element name to a
 * field of RsaKeyComponents and drives both directions, so a change to it affects writing and
 * reading alike. Reading searches for tags in the text, and is not a general XML parser.
 */
#include "kit/ScoreStatsSender/RsaKeyXml.h"

#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/crypto/Base64.h"

namespace OvKit::ScoreSender {
namespace {

using Engine::Bytes;
using Engine::CryptoResult;
using Engine::RsaKeyComponents;

constexpr std::string_view Root = "RSAKeyValue";

// The pointer to member lets one loop read or write whichever field the name stands for.
struct Element {
    std::string_view name;
    Bytes RsaKeyComponents::*member;
};

// In the order they are written.
constexpr std::array<Element, 8> Elements = {{
    {"Modulus", &RsaKeyComponents::modulus},
    {"Exponent", &RsaKeyComponents::exponent},
    {"P", &RsaKeyComponents::p},
    {"Q", &RsaKeyComponents::q},
    {"DP", &RsaKeyComponents::dp},
    {"DQ", &RsaKeyComponents::dq},
    {"InverseQ", &RsaKeyComponents::inverseQ},
    {"D", &RsaKeyComponents::d},
}};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns a view into the same text, empty when there is only white space.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Open(std::string_view name) { return fmt::format("<{}>", name); }
std::string Close(std::string_view name) { return fmt::format("</{}>", name); }

// The text between <name> and </name>; nothing when absent, doubled or not closed.
std::optional<std::string_view> Inner(std::string_view xml, std::string_view name) {
    // The brackets are part of the search, so looking for <D> does not match <DP>.
    const std::string open = Open(name);
    const std::string close = Close(name);
    const std::size_t start = xml.find(open);
    if (start == std::string_view::npos || xml.find(open, start + open.size()) != std::string_view::npos)
        return std::nullopt;
    const std::size_t end = xml.find(close, start + open.size());
    if (end == std::string_view::npos) return std::nullopt;
    // For <P>AQAB</P>, start is 0, the open tag has 3 characters and end is 7, so the result is
    // the 4 characters from position 3.
    return xml.substr(start + open.size(), end - start - open.size());
}

}  // namespace

std::string RsaKeyXml::ToXml(const RsaKeyComponents& key) {
    std::string xml = Open(Root);
    for (const Element& e : Elements) {
        const Bytes& number = key.*e.member;
        // Leaving out empty numbers is what makes a public key's text. A missing modulus or
        // exponent is left out too, and FromXml would refuse that text.
        if (number.empty()) continue;
        xml += Open(e.name) + Engine::Base64::Encode(number) + Close(e.name);
    }
    xml += Close(Root);
    return xml;
}

CryptoResult<RsaKeyComponents> RsaKeyXml::FromXml(std::string_view xml) {
    // The views below point into xml; only the decoded bytes outlive the call.
    const std::optional<std::string_view> body = Inner(Trim(xml), Root);
    if (!body) return CryptoResult<RsaKeyComponents>::Failure("RSA key XML: no single RSAKeyValue element");
    RsaKeyComponents key;
    bool anyPrivate = false;
    bool allPrivate = true;
    for (const Element& e : Elements) {
        const bool isPublic = e.member == &RsaKeyComponents::modulus || e.member == &RsaKeyComponents::exponent;
        const std::optional<std::string_view> text = Inner(*body, e.name);
        if (!text) {
            if (isPublic)
                return CryptoResult<RsaKeyComponents>::Failure(fmt::format("RSA key XML: no single {} element", e.name));
            allPrivate = false;
            continue;
        }
        auto number = Engine::Base64::Decode(Trim(*text));
        // An element that is present but empty fails here as well.
        if (!number || number.Value().empty())
            return CryptoResult<RsaKeyComponents>::Failure(fmt::format("RSA key XML: {} is not Base64", e.name));
        key.*e.member = std::move(number).Value();
        if (!isPublic) anyPrivate = true;
    }
    // All six private numbers make a private key and none a public one; anything between is
    // refused.
    if (anyPrivate && !allPrivate) return CryptoResult<RsaKeyComponents>::Failure("RSA key XML: private part incomplete");
    return CryptoResult<RsaKeyComponents>::Success(std::move(key));
}

}  // namespace OvKit::ScoreSender
